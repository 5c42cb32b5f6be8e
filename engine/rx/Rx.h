#pragma once

// The whole reactive library in one include.
#include "engine/core/CompositeDisposable.h"
#include "engine/core/Subscription.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/rx/Zip.h"
