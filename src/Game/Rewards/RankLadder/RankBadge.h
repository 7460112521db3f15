#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace rewards {

class RanksConfig;
struct Rank;

/// A rank's emblem and name, with a star for each sub-rank.
class RankBadge final : public engine::Component {
public:
    /// A negative level leaves the stars as they are.
    void Initialize(const Rank& rank, int rankLevel);
    /// The rank that the rating has reached. It stays as it is when `ranks` is empty.
    void ShowRating(const RanksConfig& ranks, int rating);
    void SetCustomRankText(const std::string& text);

private:
    engine::Ref<ui::Text> rankText;
    engine::Ref<ui::Image> rankImage;
    engine::Ref<engine::SceneObject> twoStarts;
    engine::Ref<ui::Image> leftStar;
    engine::Ref<ui::Image> midStar;
    engine::Ref<ui::Image> rightStar;

    ENGINE_FIELDS(RankBadge, rankText, rankImage, twoStarts, leftStar, midStar, rightStar)
};

}  // namespace rewards
