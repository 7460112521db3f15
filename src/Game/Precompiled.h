// What nearly every file of the game and its tests includes, and what seldom changes.
#pragma once

#include <chrono>

#include "../Precompiled.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Game/Boot/GameData/GameDataService.h"
