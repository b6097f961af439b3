#pragma once

#include "Harness.h"

#include "core/SaveFile.h"
#include "screens/Menu.h"

#include <filesystem>
#include <string>

// A save file of the test's own, in which the game keeps its place as it keeps the player's, and
// the menu's way back into it.
class KeptPlace
{
public:
    // The file is named after the test; a fresh one starts without it, and the test run again in
    // a fresh process finds the one its first run kept.
    KeptPlace(Harness& harness, bool fresh);
    ~KeptPlace();
    KeptPlace(const KeptPlace&) = delete;
    KeptPlace& operator=(const KeptPlace&) = delete;

    // The menu, shown from whatever screen is up, its task done.
    Menu& showMenu();
    static const MenuButton* continueButton(const Menu& menu)
    {
        return menu.buttons[Menu::continueSlot].load();
    }
    // Clicks a button of the menu that leads to the game screen, until it shows.
    void clickButton(const MenuButton& button);
    // Leaves whatever is shown for the menu, and continues the game kept from there.
    void continueFromTheMenu();

    SaveFile& file() { return *saved; }

private:
    Harness& harness;
    std::unique_ptr<SaveFile> saved;
};
