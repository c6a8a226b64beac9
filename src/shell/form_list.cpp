#include "shell/form_list.h"

#include "beams/Beams.h"
#include "beams/Buckling.h"
#include "beams/Discs.h"
#include "beams/LoadCaseForms.h"
#include "beams/Loading.h"
#include "beams/Speeds.h"
#include "beams/turning.h"
#include "calculator/Converter.h"
#include "cutting/Cutting.h"
#include "databook/bend.h"
#include "databook/divide.h"
#include "databook/endless.h"
#include "databook/gears.h"
#include "databook/maths.h"
#include "databook/sinebar.h"
#include "databook/toothed.h"
#include "electronics/Capacitor.h"
#include "electronics/Colour.h"
#include "electronics/Resist.h"
#include "fits/Lims.h"
#include "graphs/Graphing.h"
#include "instruments/Counter.h"
#include "instruments/Tacho.h"
#include "instruments/WebCam.h"
#include "marking/PCD.h"
#include "optics/Lens.h"
#include "shell/Readmetxt.h"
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
    ui::registerForm(QString::fromLatin1(name), [] { return new F; });
}
} // namespace

void registerForms()
{
    // The main menu and its placeholder for forms still to come.
    add<StartUp>("StartUp");
    add<Readmetxt>("Readmetxt");
    add<Vacant>("Vacant");
    // Threads and the lathe.
    add<Threading>("Threading");
    add<Screwcutting>("Screwcutting");
    add<LatheFeeds>("LatheFeeds");
    add<drill>("drill");
    // Beams: materials and sections, the analysis menu and the load cases.
    add<Beams>("Beams");
    add<Loading>("Loading");
    add<FormA1>("FormA1");
    add<FormA2>("FormA2");
    add<FormA3>("FormA3");
    add<FormA4>("FormA4");
    add<FormA5>("FormA5");
    add<FormA6>("FormA6");
    add<FormA7>("FormA7");
    add<FormB1>("FormB1");
    add<FormB2>("FormB2");
    add<FormB3>("FormB3");
    add<FormB4>("FormB4");
    add<FormB5>("FormB5");
    add<FormB6>("FormB6");
    add<FormB7>("FormB7");
    add<FormB8>("FormB8");
    add<FormB9>("FormB9");
    // Torsion, critical speeds, buckling and discs.
    add<turning>("turning");
    add<Speeds>("Speeds");
    add<Buckling>("Buckling");
    add<Discs>("Discs");
    // Springs.
    add<Springs>("Springs");
    // Cutting speeds.
    add<Cutting>("Cutting");
    // Electronics.
    add<Resist>("Resist");
    add<Capacitor>("Capacitor");
    add<Colour>("Colour");
    // Limits and fits, optics, marking out.
    add<Lims>("Lims");
    add<Lens>("Lens");
    add<PCD>("PCD");
    // Data book.
    add<sinebar>("sinebar");
    add<maths>("maths");
    add<bend>("bend");
    add<divide>("divide");
    add<gears>("gears");
    add<endless>("endless");
    add<toothed>("toothed");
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
