#pragma once
// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the setjmp of the call that started the work. Nothing with a destructor may live across it.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

struct JPEGErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;

    // Sets the manager up for the library's struct; the caller then does setjmp(jump).
    jpeg_error_mgr* install() {
        jpeg_error_mgr* installed = jpeg_std_error(&manager);
        manager.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<JPEGErrorJump*>(info->err)->jump, 1); };
        manager.emit_message = [](j_common_ptr, int) {};
        return installed;
    }
};
