// What a class implements to hear where the player goes and how a match ends.
#pragma once

#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/Pages/WindowType.h"

namespace boot {

class IPageListener {
public:
    virtual ~IPageListener() = default;
    virtual void OnPageOpen(PageType page) = 0;
};

class IWindowListener {
public:
    virtual ~IWindowListener() = default;
    virtual void OnWindowEvent(WindowType window, WindowEventType eventType) = 0;
};

class IDeathMatchPopUpListener {
public:
    virtual ~IDeathMatchPopUpListener() = default;
    virtual void OnPopUpOpen(DeathMatchPopUpType popUp) = 0;
};

class IMatchResultListener {
public:
    virtual ~IMatchResultListener() = default;
    virtual void OnMatchResult(MatchResult matchResult) = 0;
};

/// Hears whose turn it is in a two-sided match.
class IStepListener {
public:
    virtual ~IStepListener() = default;
    virtual void OnStepChanged(FigureTeam team) = 0;
};

}  // namespace boot
