/*
 * Turns a count into a badge's text and visibility.
 */
#include "Game/Flow/UIScripts/Navigation/TabNotification.h"

#include "Engine/Ui/Text.h"

namespace flow {

bool TabNotification::ShowCount(int value) {
    if (value <= 0) {
        Hide();
        return false;
    }
    Show();
    const std::string text = std::to_string(value);
    // Compared before the text is overwritten. Hiding keeps the old text, so 2, 0, 2 reports
    // nothing new.
    const bool isNew = count->GetText() != text;
    count->SetText(text);
    return isNew && IsShowed();
}

}  // namespace flow
