#pragma once
// The row form of a note's other taxes and withholdings: operation, tax type, withholding code, base, rate
// and value of one row of the note form's Q_Outra_Tributacao, with the rules its fields and its save follow.
#include <string>

#include "frame/C_DetailGrid2.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

class TF_NotasEntradaDetalheOutraTributacao : public TF_DetailGrid2 {
public:
    explicit TF_NotasEntradaDetalheOutraTributacao(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_NotasEntradaDetalheOutraTributacao"; }

    vcl::TLabel* Label1 = nullptr;
    vcl::TDBEdit* DBEdit1 = nullptr; // CODIGO_NATUREZA_OPERACAO
    vcl::TSpeedButton* SpeedButton1 = nullptr;
    vcl::TDBText* DBText1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TDBEdit* DBEdit2 = nullptr; // CODIGO_TIPO_IMPOSTO
    vcl::TSpeedButton* SpeedButton2 = nullptr;
    vcl::TDBText* DBText2 = nullptr;
    vcl::TPanel* PnlRetencao = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TDBEdit* DBEdit3 = nullptr; // CODIGO_RETENCAO
    vcl::TSpeedButton* SpeedButton3 = nullptr;
    vcl::TDBText* DBText3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TDBEdit* DBEdit4 = nullptr; // BASE_CALCULO
    vcl::TLabel* Label5 = nullptr;
    vcl::TDBEdit* DBEdit5 = nullptr; // ALIQUOTA
    vcl::TLabel* Label6 = nullptr;
    vcl::TDBEdit* DBEdit6 = nullptr; // IMPOSTO_CREDITADO
    vcl::TDBCheckBox* DBCheckBox1 = nullptr;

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
    void Recusa(const char* texto, vcl::TMsgDlgType tipo, vcl::TWinControl* foco);
    void Calcula();
    bool Editando() const;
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
