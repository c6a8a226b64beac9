#include "threads/current_thread.h"

namespace Module1
{

CurrentThreadState &CurrentThread()
{
    static CurrentThreadState state;
    return state;
}

void ResetCurrentThread()
{
    CurrentThread() = CurrentThreadState{};
}

} // namespace Module1
