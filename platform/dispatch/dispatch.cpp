/*
 * Passes blocks to MainLoop as tasks due at once; the queue handle is just the address of an empty
 * struct.
 */
#include "dispatch.h"

#include "MainLoop.h"

struct dispatch_queue_s {};

namespace {
dispatch_queue_s mainQueue;
}  // namespace

dispatch_queue_t dispatch_get_main_queue() { return &mainQueue; }
dispatch_queue_t dispatch_get_current_queue() { return &mainQueue; }

void dispatch_async(dispatch_queue_t, dispatch_block_t block) { MainLoop::main().schedule(0, std::move(block)); }

