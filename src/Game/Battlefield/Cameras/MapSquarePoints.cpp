/*
 * Moves the outline points of the playfield by hand; the camera is not refitted here.
 */
#include "Game/Battlefield/Cameras/MapSquarePoints.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(MapSquarePoints)

void MapSquarePoints::Debug_ChangeWidthValue(float width) {
    // A width of 5 leaves the points 10 apart.
    leftPoint->SetLocalX(-width);
    rightPoint->SetLocalX(width);
}

void MapSquarePoints::Debug_ChangeTopBottomValue(float top, float bottom) {
    // Added to the present position, so repeated calls add up.
    topPoint->Translate({0, 0, top});
    bottomPoint->Translate({0, 0, bottom});
}

}  // namespace battlefield
