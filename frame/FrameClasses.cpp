#include "frame/FrameClasses.h"

#include "frame/NumEdit.h"
#include "frame/U_Preview.h"
#include "platform/vcl/FormReader.h"

void RegisterFrameForms(); // generated from the frame's .dfm files

void RegisterFrameClasses() {
    vcl::RegisterClass<TNumEdit>("TNumEdit");
    vcl::RegisterClass<TppViewer>("TppViewer");
    RegisterFrameForms();
}
