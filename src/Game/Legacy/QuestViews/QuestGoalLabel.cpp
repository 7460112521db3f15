/*
 * Finds the text configured for a quest goal and shows it in a container.
 */
#include "Game/Legacy/QuestViews/QuestGoalLabel.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Text.h"

namespace legacy {

ENGINE_REGISTER(QuestGoalLabel, &QuestGoalLabel::Show, &QuestGoalLabel::Hide)

void QuestGoalLabel::Show(QuestGoalLabelType goal) {
    const QuestGoalPair* found =
        engine::FindIf(goals, [goal](const QuestGoalPair& pair) { return pair.LabelType == goal; });
    // The lookup throws before the text or the container changes, so an unknown goal leaves the
    // label as it was.
    label->SetText(engine::Require(found, "goal").LabelText);
    container->Show();
}

void QuestGoalLabel::Hide() {
    container->Hide();
}

}  // namespace legacy
