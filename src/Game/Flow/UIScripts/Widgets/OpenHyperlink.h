#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace flow {

/// Opens a web address; bind a button to it.
class OpenHyperlink final : public engine::Component {
public:
    void OnTap();

private:
    std::string link;

    ENGINE_FIELDS(OpenHyperlink, link)
};

}  // namespace flow
