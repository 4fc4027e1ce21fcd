// The window's tab switch of both managers: the load list's coupling to the trip and MDF-e tabs, the action
// row and modes by the tab showing, the print row's caption and places, and the communication-failure panel
// with the expired-certificate notice.
#include "edoc/window/C_eDoc.h"
#include "platform/rtl/SysUtils.h"

#include <initializer_list>

using namespace vcl;

void TF_eDocBase::Q_RomaneioAfterScroll(db::TDataSet* DataSet) {
    if (DataSet->IsEmpty())
        return;
    const auto romaneio = static_cast<int32_t>(DataSet->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger());
    if (romaneio == v_sequencial_romaneio_selecionado)
        return;
    v_sequencial_romaneio_selecionado = romaneio;
    abaCTe_->verificarCTeViagemRomaneio(romaneio);
    verificarMDFeViagemRomaneio(romaneio, 0);
}

void TF_eDocBase::PageControl1Change(rtl::TObject*) {
    ajustarAbaAtiva();
}

void TF_eDocBase::ajustarLinhaImpressao(const char* rotulo, int esquerda) {
    LblDanfeDacte->Caption = rotulo;
    LblDanfeDacte->Left = esquerda;
    btnPreview->Left = LblDanfeDacte->Left();
    btnImprime->Left =
        btnPreview->Visible() ? btnPreview->Left() + btnPreview->Width() + 5 : btnPreview->Left();
}

namespace {

// The trip and load-list tabs each show one set of the action row's buttons and hide another.
void mostrarBotoes(std::initializer_list<TButton*> visiveis, std::initializer_list<TButton*> ocultos) {
    for (TButton* b : visiveis)
        b->Visible = true;
    for (TButton* b : ocultos)
        b->Visible = false;
}

} // namespace

void TF_eDocBase::ajustarAbaAtiva() {
    TTabSheet* aba = PageControl1->ActivePage();
    if (aba == TabSheetViagem) {
        if (abaCTe_->v_sequencial_romaneio_viagem != 0) {
            Q_Viagem->Close();
            Q_Viagem->ParamByName("sequencial_romaneio").SetAsInteger(abaCTe_->v_sequencial_romaneio_viagem);
            Q_Viagem->Open();
        }
        if (!Q_Viagem->Active() || Q_Viagem->IsEmpty())
            return;
        mostrarBotoes(
            {btnDocumentos, btnPreview, btnExporta, btnInutiliza},
            {btnComprovantes, btnTermoCompromisso, btnEncerra, btnInserirCondutor, BtnCertificados});
        ajustarLinhaImpressao("DACTE", 273);
        carregarParametrosEmpresa();
        carregarModosAba(TipoDocumentoEdoc::CTe);
    } else if (aba == TabSheetRomaneio) {
        mostrarBotoes(
            {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza},
            {btnEncerra, btnInserirCondutor, BtnCertificados});
        // The load-list tab reads as the MDF-e tab does.
        ajustarLinhaImpressao("DAMDFE", 273);
        carregarParametrosEmpresa();
        carregarModosAba(TipoDocumentoEdoc::NFe);
    } else if (aba == TabSheetMDFe) {
        abaMDFe_->mostrarAbaMDFe();
    }
}

void TF_eDocBase::exibirFalhaComunicacao(bool visivel, const std::string& texto) {
    MemoMensagemFalhaComunicacao->Lines->SetText("\r\n\r\n" + texto);
    MemoMensagemFalhaComunicacao->Font->Size = 12;
    MemoMensagemFalhaComunicacao->Font->Style = TFontStyles{fsBold};
    pnlFalhaComunicacao->Visible = visivel;
    habilitaBotoes(!visivel, visivel);
    GroupProgresso->Visible = !visivel;
    GroupBoxEdoc->Visible = !visivel;
}

bool TF_eDocBase::verificarCertificadoVencido(const std::string& retorno) {
    const int p = rtl::Pos("CERTIFICADO VENCIDO EM", rtl::AnsiUpperCase(retorno));
    if (p == 0) {
        exibirFalhaComunicacao(false, "");
        return false;
    }
    // The notice as the reply wrote it: 43 characters from its start, fewer at the reply's end.
    exibirFalhaComunicacao(true, "Atenção! " + rtl::Copy(retorno, p, 43));
    return true;
}
