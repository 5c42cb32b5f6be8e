#pragma once

namespace engine::detail {

// What a Subscription handle points at. Shared by every copy of the handle, so it stays valid
// however long the handle or the source lives.
class Disposable {
  public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

}  // namespace engine::detail
