#include "frame/FrameClasses.h"

#include "frame/NumEdit.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Relatorio_Default.h"
#include "platform/vcl/FormReader.h"

void RegisterFrameForms(); // generated from the frame's .dfm files

void RegisterFrameClasses() {
    vcl::RegisterClass<TNumEdit>("TNumEdit");
    vcl::RegisterClass<TF_Relatorio_Default>("TF_Relatorio_Default");
    vcl::RegisterClass<TcxLocalizer>("TcxLocalizer");
    RegisterFrameForms();
}
