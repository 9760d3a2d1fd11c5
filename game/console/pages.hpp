/*
 * Declares the developer console's pages. Each page derives from AbstractConsole and returns the
 * title it goes by from Name(); those with something to show override OnGUI(). The GUI is
 * immediate: one OnGUI() call both draws a button and reports its click, so the pages keep between
 * calls just what the widgets need handed back, such as scroll positions, a selected index or a
 * catalogue.
 */
#pragma once

#include "framework/devconsole/console_page.hpp"
#include "game/console/page_tools.hpp"

// Pages for looking into the player's game, and for cheating. A button that needs a running game does nothing without.
namespace Nestwell::Console {

class AchievementsConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "Achievements"; }
    void OnGUI() override {
        Engine::Gui::ScrollView(achievementsScrollPosition, [] {});
    }

private:
    Engine::Vector2 achievementsScrollPosition;
};

class AnimalsConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "Animals"; }
    void OnGUI() override;

private:
    Engine::Vector2 animalsScrollPosition;
};

class GeneralConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "General"; }
};

// Days and buildings.
class VeyraConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "Veyra"; }
    void OnGUI() override;

private:
    Engine::Vector2 buildingsScrollPosition;
};

class InventoryConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "Inventory"; }
    void OnGUI() override;

private:
    void DrawAllItems();

    // Two positions, because the page has two views that scroll independently; sharing one would
    // move both together.
    Engine::Vector2 inventoryScrollPosition;
    Engine::Vector2 itemListScrollPosition;
    Catalogue<ItemSettings> allItems;
};

class PlayerConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "Player"; }
    void OnGUI() override;

private:
    void DrawLanguages();

    // The selection last drawn. DrawLanguages() compares the new choice with it, so that a
    // language is set on a change and not on every redraw.
    int languageIndex = 0;
};

class QuestsConsole final : public Kavo::Console::AbstractConsole {
public:
    std::string Name() const override { return "Quests"; }
    void OnGUI() override;

private:
    void DrawAllQuests();

    Engine::Vector2 questScrollPosition;
    Engine::Vector2 questListScrollPosition;
    Catalogue<QuestSettings> allQuests;
};

}  // namespace Nestwell::Console
