#pragma once
// A title's payment instructions as the title form keeps them: the list with its update component and the
// totals of saved instructions, their after-open, new-row and before-post rules, and adding, changing and
// deleting through the payment-instruction form. The title form owns one and answers what it asks.
#include <functional>
#include <string>

#include "payables/instructions/InstructionEditor.h"
#include "platform/db/DBTables.h"

// What the instruction list asks of the title form.
class IInstructionTitle {
public:
    virtual ~IInstructionTitle() = default;
    // The title row (the payables list's Q_TituloPagar).
    virtual db::TDataSet& Titulo() = 0;
    virtual double Calcula_Valor_Devido() = 0;
    // Leaves the payment history filtered; RestauraBaixa gives it back its whole text.
    virtual double Total_Pago_Sem_Modalidade() = 0;
    virtual void RestauraBaixa() = 0;
    virtual void Calcula_Valor_Liquido() = 0;
    // The title's save: Gravar in devolution mode, else the base form's Grava (which rolls back and puts
    // the title back in edit when it fails).
    virtual void GravaTitulo() = 0;
    virtual void AtualizaModalidade(bool ativo) = 0;      // the list's v_atualiza_modalidade
    virtual bool NotaFechada() = 0;                       // v_nota_entrada_fechado
    virtual int UtilizaDevolucao() = 0;                   // the list's utiliza_devolucao
    virtual void HabilitaAdiciona(bool habilitado) = 0;   // SpeedButton1
    virtual void HabilitaFavorecido(bool habilitado) = 0; // edtFavorecido, btnFavorecido
    virtual IInstructionEditor* FormularioModalidade() = 0;
};

class InstructionList : public rtl::TComponent {
public:
    InstructionList(rtl::TComponent* AOwner, IInstructionTitle& titulo);
    std::string ClassName() const override { return "InstructionList"; }

    db::TQuery* Q_Titulo_Modalidade = nullptr;
    db::TUpdateSQL* Upd_Titulo_Modalidade = nullptr;
    db::TDataSource* DS_Titulo_Modalidade = nullptr;
    db::TQuery* Q_Total_Modalidade = nullptr;
    db::TQuery* Q_TipoContaFornecedor = nullptr;

    // Both queries for the title, closed first.
    void Abre();
    void Q_Titulo_ModalidadeAfterOpen(db::TDataSet* DataSet);
    void Q_Titulo_ModalidadeAfterInsert(db::TDataSet* DataSet);
    void Q_Titulo_ModalidadeBeforePost(db::TDataSet* DataSet);
    // The favoured party of the page "Favorecido" into the title row; answers the document label ("CNPJ" or
    // "CPF"), empty when the title has none. One that is no account of the title's supplier clears the
    // columns, warns and aborts.
    std::string edtFavorecidoExit();
    // The favoured party's lookup among the accounts of the title's supplier, after focusing the favoured
    // party's edit; a chosen one goes into the title row and through edtFavorecidoExit, whose answer it
    // returns (empty when nothing was chosen). A title without a supplier is refused.
    std::string btnFavorecidoClick(const std::function<void()>& focaFavorecido);
    void SpeedButton1Click(bool habilitado);
    void SpeedButton2Click();
    void SpeedButton3Click(bool habilitado);

private:
    IInstructionTitle& titulo_;
    void AbreTotal();
    bool TituloEditando();
};
