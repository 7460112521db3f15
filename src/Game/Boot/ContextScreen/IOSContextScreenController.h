#pragma once

#include "Game/Boot/ContextScreen/ContextScreenController.h"

namespace boot {

/// Marks a view that asks for a permission.
class IContextScreenView {
public:
    virtual ~IContextScreenView() = default;
};

/// The view ahead of the system's tracking question on iOS. Elsewhere there is no question, and it only
/// warns.
class IOSContextScreenView final : public engine::Component, public IContextScreenView {
public:
    void RequestAuthorizationTracking();

    engine::Event<> SentTrackingAuthorizationRequest;
};

/// The tracking question of iOS. Elsewhere it warns and allows at once.
class IOSContextScreenController final : public ContextScreenController {
public:
    void ShowContextScreenIfNeed() override;
};

}  // namespace boot
