// Rubber Band (time-stretching), loaded at the first call: see LazyLibrary.h.
#include <rubberband/rubberband-c.h>

#include "platform/LazyLibrary.h"

namespace {
// The number in the name is written out by hand, so it must be kept in step with the header the
// program is built with. The 0 reaches only rubberband_available, the one function here that
// answers a signed number; there it reads as no samples ready, while the library uses -1 for the
// end of the output. Unsigned answers are 0 whatever is given here, and rubberband_new gives null,
// which is the clearest sign that the library is missing.
parlara::platform::LazyLibrary rubberband("librubberband.so.2", 0);
}

// clang-format off
PARLARA_FORWARD(rubberband, int, rubberband_available, (const RubberBandState a0), (a0))
PARLARA_FORWARD(rubberband, void, rubberband_delete, (RubberBandState a0), (a0))
PARLARA_FORWARD(rubberband, unsigned int, rubberband_get_preferred_start_pad, (const RubberBandState a0), (a0))
PARLARA_FORWARD(rubberband, unsigned int, rubberband_get_samples_required, (const RubberBandState a0), (a0))
PARLARA_FORWARD(rubberband, unsigned int, rubberband_get_start_delay, (const RubberBandState a0), (a0))
PARLARA_FORWARD(rubberband, RubberBandState, rubberband_new, (unsigned int a0, unsigned int a1, RubberBandOptions a2, double a3, double a4), (a0, a1, a2, a3, a4))
PARLARA_FORWARD(rubberband, void, rubberband_process, (RubberBandState a0, const float* const* a1, unsigned int a2, int a3), (a0, a1, a2, a3))
PARLARA_FORWARD(rubberband, void, rubberband_reset, (RubberBandState a0), (a0))
PARLARA_FORWARD(rubberband, unsigned int, rubberband_retrieve, (const RubberBandState a0, float* const* a1, unsigned int a2), (a0, a1, a2))
PARLARA_FORWARD(rubberband, void, rubberband_set_max_process_size, (RubberBandState a0, unsigned int a1), (a0, a1))
PARLARA_FORWARD(rubberband, void, rubberband_set_time_ratio, (RubberBandState a0, double a1), (a0, a1))
// clang-format on
