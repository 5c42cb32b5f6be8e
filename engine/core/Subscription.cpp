#include "engine/core/Subscription.h"

#include <vector>

#include "engine/core/CompositeDisposable.h"

namespace engine {
namespace {

// Several subscriptions under one handle. It reads as disposed once disposed itself or once
// every part has ended on its own (for example because all sources are gone).
class CombinedDisposable final : public detail::Disposable {
  public:
    explicit CombinedDisposable(std::initializer_list<Subscription> parts) : parts_(parts) {}

    void Dispose() override {
        if (disposed_) {
            return;
        }
        disposed_ = true;
        for (const Subscription& part : parts_) {
            part.Dispose();
        }
    }

    bool IsDisposed() const override {
        if (disposed_) {
            return true;
        }
        for (const Subscription& part : parts_) {
            if (!part.IsDisposed()) {
                return false;
            }
        }
        return true;
    }

  private:
    std::vector<Subscription> parts_;
    bool disposed_ = false;
};

}  // namespace

Subscription Subscription::Combine(std::initializer_list<Subscription> parts) {
    return Subscription(std::make_shared<CombinedDisposable>(parts));
}

void Subscription::Dispose() const {
    if (state_) {
        state_->Dispose();
    }
}

bool Subscription::IsDisposed() const {
    return !state_ || state_->IsDisposed();
}

Subscription Subscription::AddTo(CompositeDisposable& owner) const {
    owner.Add(*this);
    return *this;
}

}  // namespace engine
