#include "VeltropeProcessKeysListener.h"

CVeltropeProcessKeysListener::CVeltropeProcessKeysListener() = default;

CVeltropeProcessKeysListener::~CVeltropeProcessKeysListener() = default;
