#pragma once
// The game's one window. Its methods are the whole game; each is defined in
// the folder of its subsystem (rules/movement.cpp defines objectmover, …).
#include "platform/application.h"
#include "platform/controls.h"

#include <cstdint>

class TForm1 : public TForm {
  public:
    TForm1();

    // Its controls, in the order they are made.
    TPanel missionpanel{*this}; // the mission: the view and the command field
    TImage gamescreen{missionpanel};
    TEdit userinput{missionpanel};
    TPanel Panel1{*this};    // the click-panel "Begin Mission"
    TPanel Panel2{*this};    // the click-panel "Quit"
    TMemo debugmemo1{*this}; // the log of deaths beside the mission
    TEdit settinglevelsize{*this};
    TEdit settinglevelactors{*this};
    TLabel Label1{*this}; // the game's name and what it is, at the foot
    TLabel Label2{*this}; // the rights line under it
    TLabel Label3{*this}; // "Level", naming settinglevelsize
    TLabel Label4{*this}; // "Actors", naming settinglevelactors
    TLabel Label5{*this}; // "Screensize", naming settinggamescreensize
    TEdit settinggamescreensize{*this};
    TEdit settinglevelwallpercentage{*this};
    TLabel Label6{*this}; // "Walls%", naming settinglevelwallpercentage

    // input/commandfield.cpp
    void userinputChange(TObject *Sender);
    // app/settings.cpp
    void FormCreate(TObject *Sender);
    // render/gamescreen.cpp
    void drawgamescreen();
    // world/generator.cpp
    void generatelevel();
    // rules/movement.cpp
    void objectmover(std::int32_t actor, std::int32_t direction);
    // app/mission.cpp
    void entermission();
    // rules/turncycle.cpp
    void missionturncycle(std::int32_t firstid);
    // app/mission.cpp
    void Panel1Click(TObject *Sender);
    // rules/combat.cpp
    void killactor(std::int32_t actor);
    // app/settings.cpp
    void Panel2Click(TObject *Sender);
    // rules/combat.cpp
    void closecombat(std::int32_t attacker, std::int32_t victim);
    // render/gamescreen.cpp, the pictures of render/sprites.cpp on the view
    void drawchipchip(std::int32_t facing, std::int32_t X, std::int32_t Y);
    void drawhelmet(std::int32_t grade, TColor colour, std::int32_t facing, std::int32_t X,
                    std::int32_t Y);
    void drawbloodsplash(std::int32_t X, std::int32_t Y);
    // app/mission.cpp
    void gamescreenClick(TObject *Sender);
    // rules/combat.cpp
    std::int32_t directlinedirection(std::int32_t from, std::int32_t to);
};
