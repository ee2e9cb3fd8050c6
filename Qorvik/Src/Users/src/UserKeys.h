#pragma once
// The key of a user's name, which the user pages listen to.
constexpr char kNameKey[] = "User/Name";
