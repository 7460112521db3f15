#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Container;
class Text;
}  // namespace ui

namespace legacy {

enum class QuestGoalLabelType { Checkmate = 0, DefeatAll = 1 };
ENGINE_ENUM(QuestGoalLabelType, Checkmate, DefeatAll)

struct QuestGoalPair {
    std::string LabelText;
    QuestGoalLabelType LabelType{};

    ENGINE_FIELDS(QuestGoalPair, LabelText, LabelType)
};

/// Announces what a board quest asks for.
class QuestGoalLabel final : public engine::Component {
public:
    /// Throws for a goal that has no text.
    void Show(QuestGoalLabelType goal);
    void Hide();

private:
    std::vector<QuestGoalPair> goals;
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Container> container;

    ENGINE_FIELDS(QuestGoalLabel, goals, label, container)
};

}  // namespace legacy
