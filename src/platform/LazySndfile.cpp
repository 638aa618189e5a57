// libsndfile, loaded at the first call: see LazyLibrary.h.
#include <sndfile.h>

#include "platform/LazyLibrary.h"

namespace {
// Defines the libsndfile functions named below and forwards each one, with its arguments in the
// same order, through the single LazyLibrary object declared here. Callers include sndfile.h and
// call as usual. A return type or parameter list that differs from the one in sndfile.h would
// clash with that header's own declaration, so the two must change together.
parlara::platform::LazyLibrary sndfile("libsndfile.so.1", -1);
}

// clang-format off
PARLARA_FORWARD(sndfile, int, sf_close, (SNDFILE* a0), (a0))
PARLARA_FORWARD(sndfile, int, sf_command, (SNDFILE* a0, int a1, void* a2, int a3), (a0, a1, a2, a3))
PARLARA_FORWARD(sndfile, int, sf_format_check, (const SF_INFO* a0), (a0))
PARLARA_FORWARD(sndfile, SNDFILE*, sf_open, (const char* a0, int a1, SF_INFO* a2), (a0, a1, a2))
PARLARA_FORWARD(sndfile, SNDFILE*, sf_open_fd, (int a0, int a1, SF_INFO* a2, int a3), (a0, a1, a2, a3))
PARLARA_FORWARD(sndfile, sf_count_t, sf_readf_short, (SNDFILE* a0, short* a1, sf_count_t a2), (a0, a1, a2))
PARLARA_FORWARD(sndfile, sf_count_t, sf_seek, (SNDFILE* a0, sf_count_t a1, int a2), (a0, a1, a2))
PARLARA_FORWARD(sndfile, const char*, sf_strerror, (SNDFILE* a0), (a0))
PARLARA_FORWARD(sndfile, void, sf_write_sync, (SNDFILE* a0), (a0))
PARLARA_FORWARD(sndfile, sf_count_t, sf_writef_short, (SNDFILE* a0, const short* a1, sf_count_t a2), (a0, a1, a2))
// clang-format on
