#pragma once
// The row form of a note's other taxes and withholdings: operation, tax type, withholding code, base, rate
// and value of one row of the note form's Q_Outra_Tributacao, with the rules its fields and its save follow.
#include <string>

#include "forms/notes/U_NotasEntradaDetalheOutraTributacao.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalheOutraTributacao : public TF_DetailGrid2,
                                              public TF_NotasEntradaDetalheOutraTributacao_Components {
public:
    explicit TF_NotasEntradaDetalheOutraTributacao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheOutraTributacao"; }

    // What the note form gives before each use: its header row and the company's country code.
    db::TDataSet* Nota = nullptr;
    rtl::Variant CodigoPais;

    void FormShow(rtl::TObject* Sender);
    void DBEdit1Exit(rtl::TObject* Sender);
    void DBEdit2Exit(rtl::TObject* Sender);
    void DBEdit3Exit(rtl::TObject* Sender);
    void DBEdit4Exit(rtl::TObject* Sender);
    void DBEdit5Exit(rtl::TObject* Sender);
    void SpeedButton1Click(rtl::TObject* Sender);
    void SpeedButton2Click(rtl::TObject* Sender);
    void SpeedButton3Click(rtl::TObject* Sender);
    void EditKeyDown(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // The events of the note form's dataset.
    void NovaLinha(db::TDataSet* DataSet);
    void AntesDeGravar(db::TDataSet* DataSet);

private:
    rtl::Variant Campo(const char* nome) const;
    rtl::Variant CampoNota(const char* nome) const;
    void Calcula();
};

namespace TextosOutraTributacao {
inline constexpr const char* kCategoria =
    "Atenção! Este tipo de imposto não é permitido para esta operação de "
    "entrada! Verifique o cadastro de Tipo Imposto!";
inline constexpr const char* kNatureza =
    "Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!";
inline constexpr const char* kRetencaoNaoLocalizada =
    "Atenção! Código Retenção não localizado. Por favor verifique.";
inline constexpr const char* kRetencaoNaoPermitida =
    "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!";
inline constexpr const char* kTipoInvalido = "Tipo imposto inválido !";
inline constexpr const char* kRetencaoObrigatoria =
    "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.";
inline constexpr const char* kNaturezaObrigatoria =
    "É obrigatório informar a Natureza de Operação! Por favor Verifique!";
} // namespace TextosOutraTributacao
