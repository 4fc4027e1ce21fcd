#pragma once
// What the two correction-letter windows share: the note's header, the list of its letters with their
// colours, the buttons that follow the current letter, the new-letter flow through the text-entry dialog,
// the send and e-mail steps and their failure handling. TF_CartaCorrecaoEletronica sends through the
// document-manager server, TF_CartaCorrecaoEletronicaComponente through the in-process NF-e component.
#include <cstdint>
#include <string>

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/aux/CartaCorrecaoRegras.h"
#include "forms/edoc/aux/C_CartaCorrecao.dfm.h"
#include "frame/C_EntryGrid5.h"

class TF_CartaCorrecaoEletronicaDetalhe;

class TF_CartaCorrecaoBase : public TF_EntryGrid5,
                             public TF_CartaCorrecaoBase_Components,
                             public IImplementsCCe {
public:
    explicit TF_CartaCorrecaoBase(rtl::TComponent* AOwner);
    ~TF_CartaCorrecaoBase() override;
    std::string ClassName() const override { return "TF_CartaCorrecaoBase"; }

    // IImplementsCCe
    void gerenciarCCE(int32_t id_nota_fiscal, int16_t& qtdeCCe) override;
    void enviarCCE(rtl::TObject* Sender) override;
    void enviarCCE(double idCTeCCe, std::string& vMensagem, bool& vErro) override;
    void EnviarXMLCCeDestinatario(bool reenviandoEmail) override;
    void SetParametroMensageiro(const std::string& vparam) override;

    std::string getcStat() const;
    bool getcStatusEmail() const;

    void FormShow(rtl::TObject* Sender);
    void B_NovoClick(rtl::TObject* Sender);
    void btnReenviarEmailClick(rtl::TObject* Sender);
    void btnPreviewClick(rtl::TObject* Sender);
    void B_PrintClick(rtl::TObject* Sender);
    void MainTableAfterOpen(db::TDataSet* DataSet);
    void DBGrid1DrawColumnCell(rtl::TObject* Sender, const vcl::TRect& Rect, int DataCol,
                               vcl::TColumn* Column, vcl::TGridDrawState State);

    void Atualiza_Tela();
    void setaLabelsNotaEntradaSaida(int tipo_documento);
    void exibirLog(const std::string& texto, vcl::TColor cor);
    std::string chaveAcesso() const;

    // The sequence number of the next letter.
    int16_t idEvento = 0;
    std::string v_mensageiro;

protected:
    // The note at the transport; the state then holds its situation and message.
    virtual void consultarNFeManagerEdoc() = 0;
    virtual bool notaAutorizada() const = 0;
    // Sends the cleaned text; an error ends the send with "Problemas ao enviar CCe!".
    virtual void transmitirCCe(const std::string& texto) = 0;
    // Before the addresses are read (the component writes the letter's files).
    virtual void prepararEmail() {}
    // One e-mail of the current letter to the current row of Q_DadosEmail.
    virtual void enviarEmail(const std::string& endereco) = 0;
    virtual void visualizar() = 0;
    virtual void imprimir() = 0;
    // After the text-entry dialog closed.
    virtual void aposNovaCarta() {}

    // The current letter's XML as stored; empty when there is none.
    std::string xmlDaCarta() const;
    double idNotaFiscal() const { return idNotaFiscal_; }
    double empresa() const;
    // The letter's XML to store with it (the component's file), and the raw reply to log after it.
    std::string xmlCarta_;
    std::string respostaEnvio_;

private:
    int16_t quantidadeCartas() const;
    void reabrirCartas(const rtl::Variant& idCarta);
    void lerProximoEvento();
    // Inserts the letter with its protocol and commits; answers its key.
    double gravarCarta(const std::string& texto);
    double idNotaFiscal_ = 0;
    // The text-entry dialog this window made; another window's stays that window's.
    rtl::TComponentLink<TF_CartaCorrecaoEletronicaDetalhe> dialogo_;
};

// The text-entry dialog of the open letter window (application-owned, freed with that window).
extern TF_CartaCorrecaoEletronicaDetalhe* F_CartaCorrecaoEletronicaDetalhe;
