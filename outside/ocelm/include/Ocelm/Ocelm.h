/* The colour-conversion library: ICC profiles and conversions between them, addressed by
   handles. Every handle a call hands out, copies included, is given back with
   OCELM_releaseInstance. All entry points may be called from any thread. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#define OCELM_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* 0 is no handle. */
typedef uint64_t OCELM_HANDLE;

/* The predefined profiles: 1104 is sRGB. */
enum { OCELM_PREDEFINED_SRGB = 1104 };

/* The parameters of a conversion, in this order. */
enum {
  OCELM_PARAMETER_INTENT = 0,     /* 0 perceptual, 1 relative colorimetric, 2 saturation, 3 absolute */
  OCELM_PARAMETER_BLACKPOINT = 1, /* non-zero: black-point compensation */
  OCELM_PARAMETER_COUNT = 6       /* the last four are reserved and ignored */
};

/* Results of the calls that answer a code. */
enum {
  OCELM_OK = 0,
  OCELM_ERROR_HANDLE = 1,   /* no live handle of the right kind */
  OCELM_ERROR_ARGUMENT = 2, /* a null or out-of-range argument */
  OCELM_ERROR_FAILED = 3
};

/* A profile from the bytes of an ICC profile; 0 when they are not one. The bytes are copied. */
OCELM_API OCELM_HANDLE OCELM_getInstanceFromBuffer(const void* data, size_t size);
/* A profile from an ICC file; 0 when it cannot be read or is not a profile. */
OCELM_API OCELM_HANDLE OCELM_getInstance(const char* path);
/* A built-in profile by number; 0 for an unknown number. */
OCELM_API OCELM_HANDLE OCELM_getInstanceFromPredefined(int32_t number);
/* A second handle on the profile of a live profile handle; 0 when there is none. */
OCELM_API OCELM_HANDLE OCELM_getInstanceFromInstance(OCELM_HANDLE profile);
/* A conversion through `count` profiles (the first is the source, the last the destination),
   each of three channels, with OCELM_PARAMETER_COUNT parameters; it is evaluated in full, not
   through precalculated tables. `options` is reserved and may be null. 0 when a handle is not a live profile or the profiles cannot be joined. */
OCELM_API OCELM_HANDLE OCELM_getColorSpaceConversionInstance3(const OCELM_HANDLE* profiles, int32_t count,
                                                              const int32_t* parameters, uint64_t* options);
/* Converts `pixels` pixels of three 8-bit samples from `input` into `output`. */
OCELM_API int32_t OCELM_fromSourceToDestination(OCELM_HANDLE conversion, const uint8_t* input, uint8_t* output,
                                                size_t pixels);
/* Gives a handle back; OCELM_ERROR_HANDLE when it is not live. */
OCELM_API int32_t OCELM_releaseInstance(OCELM_HANDLE handle);

#ifdef __cplusplus
}
#endif
