// The slips of invoiced notes on both managers: the way the remittance type asks for, the slip window's
// own slips with their homologation check, the title tests of "Documentos", and the managers as the slip
// window sees them.
#include "edoc/window/BoletosEdoc.h"

#include <vector>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/print/DocumentosEdoc.h"
#include "edoc/print/ImpressaoEdocSQL.h"
#include "edoc/window/BoletosEdocSQL.h"
#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Fiscal.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "slips/SlipWindow.h"

namespace BES = BoletosEdocSQL;

namespace {

constexpr const char* kInicio = "Iniciando geração e envio dos Boletos...";
constexpr const char* kConcluida = "Geração dos Boletos Concluída...";
constexpr const char* kFalha = "Falha no Envio dos Boletos!";

class TGerenciadorBoletoEdoc : public IGerenciadorBoleto {
public:
    TF_eDocBase* janela = nullptr;
    bool Mostrando() const override { return janela->Visible(); }
    bool PaginaNFeVisivel() const override { return janela->TabSheetNFe->TabVisible(); }
    bool PaginaNFSeVisivel() const override { return janela->TabSheetNFSe->TabVisible(); }
    void exibirLog(const std::string& Texto, vcl::TColor Cor) override { janela->exibirLog(Texto, Cor); }
};

int contagemBoletos(const char* sql) {
    auto q = NewQuery({sql});
    q->Open();
    return static_cast<int>(q->FieldByName("QUANTIDADE")->Value().AsInteger(0));
}

constexpr const char* kSemPendentes = "Operação permitida somente para notas que possuem Boletos Pendentes!";
constexpr const char* kUmaNota =
    "SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM DURNA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID";

bool remessaPlugBoleto(const std::string& tipo) {
    return tipo == "PM" || tipo == "PA" || tipo == "PG";
}

} // namespace

void RegistraGerenciadoresBoleto() {
    RegistrarGerenciadoresBoleto([] {
        static TGerenciadorBoletoEdoc servidor, nativo;
        servidor.janela = F_eDoc;
        nativo.janela = F_eDoc_Nativo;
        return std::array<IGerenciadorBoleto*, 2>{F_eDoc ? &servidor : nullptr,
                                                  F_eDoc_Nativo ? &nativo : nullptr};
    });
}

void TF_eDocBase::processarBoletosFaturamento(db::TDataSet& query) {
    query.Close();
    query.Open();
    const std::string tipo = tipoRemessaContaPadrao();
    if (tipo == "SM") {
        db::TField* linha = query.FindField("LINHA_DIGITAVEL");
        gerarBoletosNotas(query, linha && !query.IsEmpty() && !rtl::Trim(linha->AsString()).empty()
                                     ? opReenviar
                                     : opEnviar);
    } else if (remessaPlugBoleto(tipo)) {
        if (!Nativo) {
            incluirBoletosPlugBoleto();
            return;
        }
        try {
            incluirBoletosPlugBoleto();
        } catch (const std::exception& e) {
            exibirLog(e.what(), vcl::clRed);
        }
    }
}

void TF_eDocBase::gerarBoletosNotas(db::TDataSet& query, TOperacaoBoleto operacao) {
    // Both keys go whatever happens: rows left behind would slip the next run's notes too.
    rtl::ScopeExit limpa([] {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
    });
    try {
        // Read first: its handler rewrites the keys of the tab showing.
        const std::string tipo = tipoRemessaContaPadrao();
        db::TField* empresaNota = query.IsEmpty() ? nullptr : query.FindField("CODIGO_EMPRESA");
        const bool devolucao = !Nativo && empresaNota && devolucaoEntradaBoleto(empresaNota->Value());
        LimpaClausulaIn(7);
        std::string origemAtual;
        for (query.First(); !query.Eof(); query.Next()) {
            const rtl::Variant id = query.FieldByName("ID_NOTA_FISCAL")->Value();
            origemAtual =
                Nativo ? std::string()
                       : BuscaValor("DURNA_NFE.NOTA_FISCAL", "ORIGEM", "ID_NOTA_FISCAL", "", id).AsString();
            if (query.FieldByName("SITUACAO")->AsString().rfind("A", 0) != 0)
                continue;
            if (origemAtual == "DE" && !devolucao)
                continue;
            InsereClausulaIn(7, id);
        }
        LimpaClausulaIn(9);
        auto documentos = NewQuery({ImpressaoEdocSQL::Q_Documentos_Financeiros});
        documentos->Open();
        rtl::Variant empresa;
        bool encontrou = false;
        for (; !documentos->Eof(); documentos->Next()) {
            if (documentos->FieldByName("DUPLICATA")->AsString() == "S")
                continue;
            InsereClausulaIn(9, documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
            empresa = documentos->FieldByName("CODIGO_EMPRESA")->Value();
            encontrou = true;
        }
        if (tipo != "SM" || !encontrou)
            return;
        auto janela = CriaImpressaoBoleto(this);
        janela->Empresa = empresa.AsFloat(0);
        janela->SetEnviaBoletoApenasSeNaoExistir(true);
        if (origemAtual == "DE" && devolucao) {
            janela->NotaDevolucao = 1;
            operacao = opVisualizar;
        }
        exibirLog("", vcl::clBlack);
        if (!validarHomologacaoBoletosNota())
            return;
        exibirLog(kInicio, vcl::clBlack);
        if (janela->GerenciarGeracaoBoleto(operacao, true, false, false))
            exibirLog(kConcluida, vcl::clGreen);
        else
            exibirLog(kFalha, vcl::clRed);
    } catch (const rtl::EAbort&) {
        // The slip window has shown its own message.
    } catch (const std::exception& e) {
        exibirLog(e.what(), vcl::clRed);
    }
}

bool TF_eDocBase::validarHomologacaoBoletosNota() {
    auto grupos = NewQuery({BES::GruposHomologacao});
    grupos->Open();
    bool homologado = false;
    for (; !grupos->Eof(); grupos->Next()) {
        homologado = !rtl::Trim(grupos->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty() ||
                     VerificaHomologacaoBoleto(grupos->FieldByName("CONTA")->AsString(), true,
                                               grupos->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(),
                                               grupos->FieldByName("ID_ESPECIE_COBRANCA")->AsFloat());
        if (!homologado)
            break;
    }
    return homologado;
}

bool TF_eDocBase::todosTitulosBaixados() {
    return contagemBoletos(ImpressaoEdocSQL::TitulosAbertos) == 0;
}

bool TF_eDocBase::existeTituloSemBoleto() {
    return contagemBoletos(BES::TitulosSemBoleto) > 0;
}

bool TF_eDocBase::confirmarAlertaBoleto(vcl::TModalResult& resposta) {
    resposta = vcl::mrYes;
    try {
        const auto& alerta = JanelasAuxiliaresEdoc().AlertaBoleto;
        if (!existeTituloSemBoleto() || !alerta)
            return true;
        resposta = alerta(*this);
        return resposta != vcl::mrCancel;
    } catch (const std::exception&) {
        return true;
    }
}

void TF_eDoc_Nativo::btnGerarBoletoClick(rtl::TObject*) {
    if (!TabSheetRomaneio->TabVisible() && !TabSheetNFe->TabVisible())
        return;
    db::TDataSet& selecao = *selecionarNFe();
    abaNFe_->verificaSelecaoAutorizada(selecao);
    // The ids first: each note's run reopens the selection it would walk.
    std::vector<rtl::Variant> pendentes;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (selecao.FieldByName("QUANTIDADE_BOLETOS_PENDENTES")->Value().AsInteger(0) > 0)
            pendentes.push_back(selecao.FieldByName("ID_NOTA_FISCAL")->Value());
    if (pendentes.empty()) {
        MessageDlg(kSemPendentes, vcl::mtWarning, {vcl::mbOK});
        rtl::Abort();
    }
    for (const rtl::Variant& id : pendentes) {
        exibirLog("", vcl::clBlack);
        try {
            auto nota = NewQuery({kUmaNota});
            nota->ParamByName("ID").SetValue(id);
            processarBoletosFaturamento(*nota);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(TextosDocumentos::kErroGeracaoBoleto + std::string(e.what()), vcl::clRed);
        }
    }
    restaurarSelecao(*selecionarNFe());
}
