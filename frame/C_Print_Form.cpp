#include "frame/C_Print_Form.h"

#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

namespace {
constexpr const char* kResource = "frame/C_Print_Form.dfm";
} // namespace

void TImpressaoProtegida::ProtegeBotoes(TControl& visualiza, TControl& imprime,
                                        TNotifyEvent visualizaProtegido, TNotifyEvent imprimeProtegido) {
    if (Application)
        Application->ProcessMessages();
    EventoVisualizaFilho = visualiza.OnClick;
    EventoImprimeFilho = imprime.OnClick;
    visualiza.OnClick = std::move(visualizaProtegido);
    imprime.OnClick = std::move(imprimeProtegido);
    BotaoClicado = false;
}

void TImpressaoProtegida::Protegido(TCustomForm& form, const TNotifyEvent& evento, rtl::TObject* Sender) {
    form.ActiveControl = nullptr;
    if (BotaoClicado)
        rtl::Abort();
    BotaoClicado = true;
    struct Libera {
        bool& clicado;
        ~Libera() { clicado = false; }
    } libera{BotaoClicado};
    if (evento)
        evento(Sender);
}

TF_Print_Form::TF_Print_Form(rtl::TComponent* AOwner) : TF_Global_Form(AOwner) {
    ReadFormResource(*this, kResource,
                     {{"B_Visualiza", B_Visualiza},
                      {"B_Imprime", B_Imprime},
                      {"B_Sair", B_Sair},
                      {"PrintDialog1", PrintDialog1}});
    B_Visualiza->OnClick = [this](TObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](TObject* s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](TObject* s) { B_SairClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyPress = [this](TObject* s, char32_t& k) { FormKeyPress(s, k); };
}

void TF_Print_Form::FormCreate(TObject*) {
    ProtegeBotoes(
        *B_Visualiza, *B_Imprime, [this](TObject* s) { VisualizaProtegido(s); },
        [this](TObject* s) { ImprimeProtegido(s); });
}

void TF_Print_Form::B_VisualizaClick(TObject*) {}

void TF_Print_Form::B_ImprimeClick(TObject*) {}

void TF_Print_Form::FormShow(TObject*) {
    B_Imprime->Enabled = TemPermissao("print", Name());
    B_Visualiza->Enabled = TemPermissao("print", Name());
}

void TF_Print_Form::B_SairClick(TObject*) {
    Close();
}

void TF_Print_Form::B_ConfiguraClick(TObject*) {
    PrintDialog1->Execute();
}

void TF_Print_Form::FormKeyPress(TObject*, char32_t& Key) {
    using enum TAcaoEnter;
    TrataEnter(*this, Key,
               {ProximaColuna, ProximoControle, ProximoControle, ProximoControle, ProximoControle});
}

void TF_Print_Form::VisualizaProtegido(TObject* Sender) {
    Protegido(*this, EventoVisualizaFilho, Sender);
}

void TF_Print_Form::ImprimeProtegido(TObject* Sender) {
    Protegido(*this, EventoImprimeFilho, Sender);
}
