#include "shell/form_list.h"

#include "calculator/Converter.h"
#include "cutting/Cutting.h"
#include "graphs/Graphing.h"
#include "instruments/Counter.h"
#include "instruments/Tacho.h"
#include "instruments/WebCam.h"
#include "shell/StartUp.h"
#include "shell/Vacant.h"
#include "springs/Springs.h"
#include "threads/LatheFeeds.h"
#include "threads/Screwcutting.h"
#include "threads/Threading.h"
#include "threads/drill.h"
#include "ui/navigation.h"

namespace shell
{

namespace
{
template <typename F> void add(const char *name)
{
    ui::RegisterForm(QString::fromLatin1(name), [] { return new F; });
}
} // namespace

void registerForms()
{
    // The main menu and its placeholder for forms still to come.
    add<StartUp>("StartUp");
    add<Vacant>("Vacant");
    // Threads and the lathe.
    add<Threading>("Threading");
    add<Screwcutting>("Screwcutting");
    add<LatheFeeds>("LatheFeeds");
    add<drill>("drill");
    // Springs.
    add<Springs>("Springs");
    // Cutting speeds.
    add<Cutting>("Cutting");
    // Calculator and units converter.
    add<Converter>("Converter");
    // Graphs.
    add<Graphing>("Graphing");
    // Instruments.
    add<Tacho>("Tacho");
    add<WebCam>("WebCam");
    add<Counter>("Counter");
}

} // namespace shell
