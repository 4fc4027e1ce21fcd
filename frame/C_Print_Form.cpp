/*
 * Wraps the preview and print buttons of a print form so that one handler runs at a time.
 * ProtegeBotoes moves the buttons' handlers into stored events and puts guarded ones in their
 * place; a click then goes through Protegido to the stored event. Both buttons share one flag, so
 * a running preview also blocks printing.
 */
#include "frame/C_Print_Form.h"

#include "frame/U_DURNA.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

// Must run once per form. A second call would store the guarded handler as the descendant's, and
// the first click would then enter Protegido twice and abort.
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
    // The destructor clears the flag even when the handler throws. It is set up after the test
    // above, so a refused click does not release the handler still running.
    struct Libera {
        bool& clicado;
        ~Libera() { clicado = false; }
    } libera{BotaoClicado};
    if (evento)
        evento(Sender);
}

TF_Print_Form::TF_Print_Form(rtl::TComponent* AOwner) : TF_Global_Form(AOwner) {
    ReadFormResource(*this, TF_Print_Form_Components::kResourceName, TF_Print_Form_Components::Fields());
    vcl::BindHandlers(*this,
                      {
                          {"B_Visualiza", &vcl::TSpeedButton::OnClick, &TF_Print_Form::B_VisualizaClick},
                          {"B_Imprime", &vcl::TSpeedButton::OnClick, &TF_Print_Form::B_ImprimeClick},
                          {"B_Sair", &vcl::TSpeedButton::OnClick, &TF_Print_Form::B_SairClick},
                          {&TF_Print_Form::OnCreate, &TF_Print_Form::FormCreate},
                          {&TF_Print_Form::OnShow, &TF_Print_Form::FormShow},
                          {&TF_Print_Form::OnKeyPress, &TF_Print_Form::FormKeyPress},
                      });
}

void TF_Print_Form::FormCreate(TObject*) {
    // Whatever handlers the buttons hold at this moment are the ones kept, so a descendant must
    // assign its own earlier.
    ProtegeBotoes(
        *B_Visualiza, *B_Imprime, [this](TObject* s) { VisualizaProtegido(s); },
        [this](TObject* s) { ImprimeProtegido(s); });
}

void TF_Print_Form::B_VisualizaClick(TObject*) {}

void TF_Print_Form::B_ImprimeClick(TObject*) {}

void TF_Print_Form::FormShow(TObject*) {
    // Both buttons depend on the same print permission, looked up by the form's name.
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
