/* Preloaded into a program by the start-up benchmark (LD_PRELOAD): the first time the program
 * puts a window-sized picture on the X server, it writes "first-paint <ns> <cpu ns>" to standard
 * error: the monotonic clock, and the CPU time the process has used so far (which a busy
 * machine inflates far less than the clock). The same probe goes into the floor and into Parlara,
 * so both are timed to the same moment: the window's pixels handed to the X server. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct {
    unsigned int sequence;
} cookie_t;

static int reported;

/* The real function: the X libraries come with Qt's platform plugin, loaded later and locally,
 * so they are looked up by name when RTLD_NEXT does not see them. */
static void* real_function(const char* library, const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (handle) f = dlsym(handle, name);
    }
    return f;
}

static void report(uint32_t width, uint32_t height) {
    if (reported || (uint64_t)width * height < 100 * 100) return;
    reported = 1;
    struct timespec now, cpu;
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    char line[96];
    const int n = snprintf(line, sizeof line, "first-paint %lld %lld\n",
                           (long long)now.tv_sec * 1000000000LL + now.tv_nsec,
                           (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    if (n > 0) {
        ssize_t ignored = write(2, line, (size_t)n);
        (void)ignored;
    }
}

typedef cookie_t (*shm_put_image_fn)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t,
                                     uint16_t, uint16_t, uint16_t, int16_t, int16_t, uint8_t,
                                     uint8_t, uint8_t, uint32_t, uint32_t);
typedef cookie_t (*copy_area_fn)(void*, uint32_t, uint32_t, uint32_t, int16_t, int16_t, int16_t,
                                 int16_t, uint16_t, uint16_t);
typedef cookie_t (*put_image_fn)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t,
                                 int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*);

cookie_t xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                           uint16_t total_height, uint16_t src_x, uint16_t src_y,
                           uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                           uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                           uint32_t offset) {
    static shm_put_image_fn real;
    if (!real) real = (shm_put_image_fn)real_function("libxcb-shm.so.0", "xcb_shm_put_image");
    cookie_t r = real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                      src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
    report(src_width, src_height);
    return r;
}

cookie_t xcb_copy_area(void* c, uint32_t src, uint32_t dst, uint32_t gc, int16_t src_x,
                       int16_t src_y, int16_t dst_x, int16_t dst_y, uint16_t width,
                       uint16_t height) {
    static copy_area_fn real;
    if (!real) real = (copy_area_fn)real_function("libxcb.so.1", "xcb_copy_area");
    cookie_t r = real(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
    report(width, height);
    return r;
}

cookie_t xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                       uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad,
                       uint8_t depth, uint32_t data_len, const uint8_t* data) {
    static put_image_fn real;
    if (!real) real = (put_image_fn)real_function("libxcb.so.1", "xcb_put_image");
    cookie_t r =
        real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
    report(width, height);
    return r;
}
