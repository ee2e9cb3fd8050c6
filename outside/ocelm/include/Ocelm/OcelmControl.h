/* Test controls of the colour-conversion stand-in: the calls it received, the handles still
   live, and a chosen kind of call made to fail. */
#pragma once

#include "Ocelm/Ocelm.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
  OCELM_CALL_FROM_BUFFER = 1,
  OCELM_CALL_FROM_FILE,
  OCELM_CALL_FROM_PREDEFINED,
  OCELM_CALL_FROM_INSTANCE,
  OCELM_CALL_CONVERSION,
  OCELM_CALL_CONVERT,
  OCELM_CALL_RELEASE
} OcelmCallKind;

typedef struct {
  int32_t kind;                               /* OcelmCallKind */
  int32_t parameters[OCELM_PARAMETER_COUNT];  /* conversion: as passed */
  int64_t count;         /* buffer size, predefined number, profile count or pixel count */
  uint64_t options;      /* conversion: the value the options pointer held */
  OCELM_HANDLE handles[2]; /* handle arguments: the instance, the first two profiles, the
                              conversion or the released handle */
  uint8_t input[3];      /* convert: the first pixel */
  int64_t result;        /* the handle handed out, or the code answered */
  char path[512];        /* file: the path, cut to fit */
} OcelmCallRecord;

OCELM_API size_t OcelmControlCallCount(void);
/* Zero when there is no call at that index. */
OCELM_API int OcelmControlGetCall(size_t index, OcelmCallRecord* out);
OCELM_API size_t OcelmControlLiveHandles(void);
/* Every later call of that kind fails (no handle, or OCELM_ERROR_FAILED); 0 clears it. */
OCELM_API void OcelmControlFail(int32_t kind);
/* Forgets the calls and the failure; live handles stay. */
OCELM_API void OcelmControlReset(void);

#ifdef __cplusplus
}
#endif
