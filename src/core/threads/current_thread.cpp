#include "core/threads/current_thread.h"

namespace Module1
{

CurrentThreadState &currentThread()
{
    static CurrentThreadState state;
    return state;
}

void resetCurrentThread()
{
    currentThread() = CurrentThreadState{};
}

} // namespace Module1
