#pragma once
// The payment-instruction form: one payment instruction of a payable title, on the page of its paying bank.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/payables/instructions/U_Titulo_Pagar_Detalhe_Modalidade.dfm.h"
#include "frame/C_DetailGrid2.h"
#include "payables/instructions/InstructionEditor.h"
#include "payables/instructions/InstructionForm.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

struct BankTable;
class SupplierAccount;
class PixKeys;
class TaxPayments;
class BarCodeReader;
struct TCodBarFEBRABAN;
class SlipPages;

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2,
                                           public IInstructionForm,
                                           public IInstructionEditor,
                                           public TF_Titulo_Pagar_Detalhe_Modalidade_Components {
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(rtl::TComponent* AOwner);
    ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
    std::string ClassName() const override { return "TF_Titulo_Pagar_Detalhe_Modalidade"; }

    // LEIAUTE_PAGFOR of the paying bank: "CNAB 240" chooses Bradesco's CNAB 240 page.
    std::string leiaute_pagfor;
    // CODIGO_BANCO_FORNECEDOR when the form opened.
    double NovoCodBanco = 0;

    // What the form reads of the title and its form: the title row, its instruction list and data source,
    // the list's devolution mode and whether the title's entry note is closed.
    db::TDataSet* TituloPagar = nullptr;
    db::TQuery* Q_Titulo_Modalidade = nullptr;
    db::TDataSource* DS_Titulo_Modalidade = nullptr;
    int utiliza_devolucao = 0;
    bool v_nota_entrada_fechado = false;
    // The page routines of other themes (slip fields, bank and branch exits, launch forms), by name; a
    // routine not registered does nothing.
    std::map<std::string, std::function<void()>> Rotinas;

    void Grava() override;
    void MostraTabBanco();
    std::string LinhaDigitavelParaCodBarra(const std::string& Linha) const;
    void SetarCodBarraBoleto();
    void SetaValorCampoBoleto(bool todosCampos);

    void FormCreate(rtl::TObject* Sender);
    void FormShow(rtl::TObject* Sender);
    void FormClose(rtl::TObject* Sender, vcl::TCloseAction& Action);
    void B_GravaClick(rtl::TObject* Sender);
    void Q_GridBeforeInsert(db::TDataSet* DataSet);
    void DescartaTecla(rtl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void DescartaCaractere(rtl::TObject* Sender, char32_t& Key);

private:
    // The parts of the form, each over its narrow view of the form.
    std::unique_ptr<SupplierAccount> ContaFornecedor;
    std::unique_ptr<PixKeys> ChavesPix;
    std::unique_ptr<TaxPayments> Tributos;
    std::unique_ptr<BarCodeReader> LeitorCodBar;
    std::unique_ptr<SlipPages> slipPages_;

    // IInstructionEditor
    void AddInstruction(db::TQuery& list) override { NovoRegistro(&list); }
    void ChangeInstruction(db::TQuery& list) override { AlteraRegistro(&list); }
    void DeleteInstruction(db::TQuery& list) override { ExcluiRegistro(&list); }
    void ShowInstruction() override { ShowModal(); }
    std::string PaymentLayout() const override { return leiaute_pagfor; }
    std::function<void()> SlipFieldCopy() const override;
    void FocusValue() override;
    void FocusModality() override;

    // IInstructionForm
    rtl::TComponent& FormComponent() override { return *this; }
    db::TSQLDataSet* Record() override { return MainTable; }
    db::TDataSet* TitleRow() override { return TituloPagar; }
    db::TQuery& SlipGrid() override { return *Q_Grid; }
    std::string& Layout() override { return leiaute_pagfor; }
    double& ShownSupplierBank() override { return NovoCodBanco; }
    std::string& LastModality() override { return V_ModalidadePagamento; }
    const std::string& GpsCodesSql() const override { return SQL_TipoDocUnb; }
    const std::string& CitibankBranchesSql() const override { return SQL_FilialCitiBank; }
    const std::string& SlipFieldSql() const override { return SQL_Boleto; }
    void Register(const std::string& rotina, std::function<void()> acao) override;
    void Run(const std::string& rotina) override { Executa(rotina); }
    void ShowBankPage() override { MostraTabBanco(); }
    void ShowModalityFields() override { MostraCamposModalidade(); }
    void LoadSlipFields() override { CarregaCamposBoleto(); }
    void AdjustBillFields(const std::string& letra) override { AjustaCamposContasTributos(letra); }

    void CarregaCamposBoleto();
    void SetaModalidadeBB();
    void AjustaCamposContasTributos(const std::string& letra);

    std::string SQL_TipoDocUnb;
    std::string SQL_FilialCitiBank;
    std::string SQL_Boleto;
    std::string V_ModalidadePagamento;
    // The stored row as its opening left it: the opening fills defaults, which are no change of the user's.
    std::vector<std::string> aberto_;
    std::vector<std::string> ValoresDoRegistro() const;
    bool InalteradoDesdeAbertura();

    void MostraCamposModalidade();
    void AbreConsultasBanco();
    void PadroesFavorecido();
    void Executa(const std::string& rotina);
    bool RegistroAberto() const;
    int Banco() const;
    rtl::Variant Titulo(const std::string& campo) const;
    bool Inserindo() const;
    bool Vazio(const std::string& campo) const;
    void Atribui(const std::string& campo, const rtl::Variant& valor);
    bool Visivel(const std::string& nome) const;
    void LigaDados();
};

extern TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade;
