#pragma once

// Everything a coroutine on the main thread needs, in one include.
#include "engine/async/BoundTask.h"
#include "engine/async/FrameWait.h"
#include "engine/async/MainThreadCompletion.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/SuppressCancellation.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/CancellationSource.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/OperationCanceled.h"
