#pragma once
// The print base form of the first family: preview, print and exit buttons whose preview and print run the
// descendant's handlers once at a time, however often the person clicks.
#include <string>

#include "forms/frame/C_Print_Form.dfm.h"
#include "frame/C_Global_Form.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"

// What both print base forms keep: the descendant's handlers of the two buttons and whether one runs.
class TImpressaoProtegida {
protected:
    // Keeps the buttons' current handlers and puts the guarded ones in their place.
    void ProtegeBotoes(vcl::TControl& visualiza, vcl::TControl& imprime, vcl::TNotifyEvent visualizaProtegido,
                       vcl::TNotifyEvent imprimeProtegido);
    // Takes the focus away (running the pending exit), ignores a click while another handler runs.
    void Protegido(vcl::TCustomForm& form, const vcl::TNotifyEvent& evento, rtl::TObject* Sender);

    bool BotaoClicado = false;
    vcl::TNotifyEvent EventoVisualizaFilho;
    vcl::TNotifyEvent EventoImprimeFilho;
};

class TF_Print_Form : public TF_Global_Form, protected TImpressaoProtegida, public TF_Print_Form_Components {
public:
    explicit TF_Print_Form(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_Print_Form"; }

    virtual void B_VisualizaClick(rtl::TObject* Sender);
    virtual void B_ImprimeClick(rtl::TObject* Sender);
    virtual void FormShow(rtl::TObject* Sender);
    virtual void FormCreate(rtl::TObject* Sender);
    void B_SairClick(rtl::TObject* Sender);
    void B_ConfiguraClick(rtl::TObject* Sender);
    void FormKeyPress(rtl::TObject* Sender, char32_t& Key);
    void VisualizaProtegido(rtl::TObject* Sender);
    void ImprimeProtegido(rtl::TObject* Sender);
};
