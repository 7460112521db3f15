#pragma once

namespace boot {

/// Hears of a new value of some data.
template <class T>
class IDataUpdateListener {
public:
    virtual ~IDataUpdateListener() = default;

    virtual void OnUpdate(const T& data) = 0;
};

}  // namespace boot
