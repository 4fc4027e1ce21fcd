/*
 * Registers the bank rules classes with the runtime, so that a bank's rules can be found by class
 * name instead of being tied to the caller at compile time. RegisterSlips takes the class
 * reference of every listed bank from its StaticClass() and passes it to rtl::RegisterClass. It
 * has to run before anything looks a listed class up by name. A bank takes part through two
 * entries kept in the same ascending order: its header above and its item in the list.
 */
#include "slips/gbCobranca.h"

#include "slips/gbCob001.h"
#include "slips/gbCob004.h"
#include "slips/gbCob021.h"
#include "slips/gbCob033.h"
#include "slips/gbCob094.h"
#include "slips/gbCob104.h"
#include "slips/gbCob133.h"
#include "slips/gbCob208.h"
#include "slips/gbCob212.h"
#include "slips/gbCob224.h"
#include "slips/gbCob237.h"
#include "slips/gbCob246.h"
#include "slips/gbCob274.h"
#include "slips/gbCob275.h"
#include "slips/gbCob329.h"
#include "slips/gbCob336.h"
#include "slips/gbCob341.h"
#include "slips/gbCob347.h"
#include "slips/gbCob356.h"
#include "slips/gbCob399.h"
#include "slips/gbCob409.h"
#include "slips/gbCob422.h"
#include "slips/gbCob453.h"
#include "slips/gbCob457.h"
#include "slips/gbCob479.h"
#include "slips/gbCob594.h"
#include "slips/gbCob604.h"
#include "slips/gbCob637.h"
#include "slips/gbCob643.h"
#include "slips/gbCob653.h"
#include "slips/gbCob707.h"
#include "slips/gbCob745.h"
#include "slips/gbCob748.h"
#include "slips/gbCob756.h"

void RegisterSlips() {
    // The braced list is complete before the loop body first runs, so every StaticClass() call is
    // made before the first registration. A bank with its header but no item here compiles, yet
    // this function does not register it.
    for (rtl::TClass classe : {
             TgbBanco001::StaticClass(), TgbBanco004::StaticClass(), TgbBanco021::StaticClass(),
             TgbBanco033::StaticClass(), TgbBanco094::StaticClass(), TgbBanco104::StaticClass(),
             TgbBanco133::StaticClass(), TgbBanco208::StaticClass(), TgbBanco212::StaticClass(),
             TgbBanco224::StaticClass(), TgbBanco237::StaticClass(), TgbBanco246::StaticClass(),
             TgbBanco274::StaticClass(), TgbBanco275::StaticClass(), TgbBanco329::StaticClass(),
             TgbBanco336::StaticClass(), TgbBanco341::StaticClass(), TgbBanco347::StaticClass(),
             TgbBanco356::StaticClass(), TgbBanco399::StaticClass(), TgbBanco409::StaticClass(),
             TgbBanco422::StaticClass(), TgbBanco453::StaticClass(), TgbBanco457::StaticClass(),
             TgbBanco479::StaticClass(), TgbBanco594::StaticClass(), TgbBanco604::StaticClass(),
             TgbBanco637::StaticClass(), TgbBanco643::StaticClass(), TgbBanco653::StaticClass(),
             TgbBanco707::StaticClass(), TgbBanco745::StaticClass(), TgbBanco748::StaticClass(),
             TgbBanco756::StaticClass(),
         })
        rtl::RegisterClass(classe);
}
