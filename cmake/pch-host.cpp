// The one unit of a target that only hosts a precompiled header for others (cmake/Veltrope.cmake).
