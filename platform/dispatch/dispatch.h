#pragma once
// Grand Central Dispatch, as far as the main queue goes: every queue here is the main queue.
#include <functional>

struct dispatch_queue_s;
using dispatch_queue_t = dispatch_queue_s*;
using dispatch_block_t = std::function<void()>;

dispatch_queue_t dispatch_get_main_queue();
dispatch_queue_t dispatch_get_current_queue();
// Runs the block once, on a later turn of the queue.
void dispatch_async(dispatch_queue_t queue, dispatch_block_t block);
