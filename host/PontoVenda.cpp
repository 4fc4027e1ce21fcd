// notas-pdv: a point-of-sale host that drives the receipt operations of the manager on a host database,
// as a cashier window would: it sets up the point of sale's connection beside the module's, calls
// setarParametrosEDocNFCe and then one operation, prints the tape (the progress memo) and the receipt's
// stored row. Messages are printed and answered with their default button (Yes/OK), or with --answer.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "hostdb/HostDatabase.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Backend.h"
#include "startup/StartUp.h"

namespace {

int UsoPDV(const std::string& erro) {
    if (!erro.empty())
        std::cerr << "notas-pdv: " << erro << '\n';
    std::cerr
        << "usage: notas-pdv --database FILE [--company N] [--pdv N] [--answer yes|no] [--nativo] COMMAND"
           " [ARGS]\n"
           "  (--nativo: the in-process manager's receipt operations, with the tax reform's groups;\n"
           "   a receipt typed NFE goes as an NF-e of the sale)\n"
           "  status                       the server's NFC-e status and whether it is alive\n"
           "  emit ID [CODE [REASON]]      send receipt ID (CODE 1 normal, 5 FS-DA, 9 offline)\n"
           "  resolve ID | consult ID      resolve or consult the receipt at the server\n"
           "  cancel ID REASON             cancel an authorised receipt\n"
           "  void SERIES FIRST LAST REASON  void a range of receipt numbers\n"
           "  print ID | preview ID | xml ID | email ID ADDRESSES\n"
           "  mode CODE [REASON]           the server's NFC-e mode and every terminal's emission type\n"
           "  resend ID [CODE [REASON]]    re-send or reconcile the receipt with the server\n"
           "  show ID                      the receipt's stored row\n"
           "  cfe-emit ID | cfe-resend ID  send or re-send a CF-e through the terminal's SAT service\n"
           "  cfe-cancel ID REASON         cancel an authorised CF-e at the SAT\n";
    return 2;
}

// Prints every message and answers it as told (Yes/OK by default).
class TBackendPDV : public vcl::TBackend {
public:
    bool sim = true;
    void RunModal(vcl::TCustomForm&) override {}
    vcl::TModalResult MessageDialog(const vcl::TMessageRequest& r) override {
        std::cout << "[mensagem] " << rtl::StringReplace(r.Text, "\r", "\n           ", {rtl::rfReplaceAll})
                  << '\n';
        if (r.Buttons.Contains(vcl::mbYes))
            return sim ? vcl::mrYes : vcl::mrNo;
        return vcl::mrOk;
    }
    bool InputQuery(vcl::TInputRequest&) override { return false; }
    bool FileDialog(vcl::TFileRequest&) override { return false; }
    bool PrintDialog(vcl::TPrintRequest&) override { return false; }
};

TFormaEmissao FormaPDV(const std::vector<std::string>& args, size_t i) {
    TFormaEmissao f;
    f.codigo = static_cast<int16_t>(args.size() > i ? std::atoi(args[i].c_str()) : 1);
    f.descricao = f.codigo == 9 ? "Contingencia Offline" : f.codigo == 5 ? "FSDA" : "Normal";
    f.MotivoContingencia = args.size() > i + 1 ? args[i + 1] : "";
    return f;
}

void MostrarCupom(double id) {
    db::TFDQuery q(nullptr);
    q.SetConnection(&ConexaoPDV());
    q.SQL().SetText(
        "SELECT ID_CUPOM, SITUACAO, DURNA_PDV.DESCRICAO_SITUACAO(SITUACAO) DESCRICAO, TIPO_EMISSAO_NFCE,"
        " CHAVE_ACESSO, NUMERO_PROTOCOLO, DATA_AUTORIZACAO, CANCELAMENTO_DATA, CANCELAMENTO_MOTIVO,"
        " CANCELAMENTO_USER, CANCELAMENTO_PROTOCOLO, SITUACAO_WS_OFFLINE, LENGTH(TXT2) TXT2,"
        " LENGTH(XML_SEFAZ) XML_SEFAZ, LENGTH(LOG_OPERACAO_VENDA) LOG_OPERACAO_VENDA FROM DURNA_PDV.CUPOM "
        "WHERE ID_CUPOM = :ID");
    q.ParamByName("ID").SetAsFloat(id);
    q.Open();
    if (q.IsEmpty()) {
        std::cout << "[cupom] " << id << " não existe\n";
        return;
    }
    std::cout << "[cupom]";
    for (const db::TField* f : q.Fields())
        std::cout << ' ' << f->FieldName() << '=' << f->AsString();
    std::cout << '\n';
}

void MostrarPDVs(int empresa) {
    db::TFDQuery q(nullptr);
    q.SetConnection(&ConexaoPDV());
    q.SQL().SetText("SELECT SEQUENCIAL_PDV, TIPO_EMISSAO, CONTINGENCIA_MOTIVO FROM DURNA_PDV.PDV"
                    " WHERE CODIGO_EMPRESA = :E ORDER BY SEQUENCIAL_PDV");
    q.ParamByName("E").SetAsFloat(empresa);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        std::cout << "[pdv] " << q.Fields()[0]->AsString() << " TIPO_EMISSAO=" << q.Fields()[1]->AsString()
                  << " MOTIVO=" << q.Fields()[2]->AsString() << '\n';
    q.Close();
    q.SQL().SetText("SELECT SEQUENCIAL_PDV, TIPO_EMISSAO, MOTIVO FROM DURNA_PDV.PDV_LOG_TIPO_EMISSAO"
                    " ORDER BY ID_PDV_LOG_TIPO_EMISSAO");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        std::cout << "[log pdv] " << q.Fields()[0]->AsString() << " TIPO=" << q.Fields()[1]->AsString()
                  << " MOTIVO=" << q.Fields()[2]->AsString() << '\n';
}

// A receipt typed as an NF-e of the sale goes as an NF-e, any other as an NFC-e.
TTipoEnvioNFCe TipoCupom(double id) {
    const rtl::Variant tipo = ConexaoPDV().ExecSQLScalar(
        "SELECT TIPO_NOTA FROM DURNA_PDV.CUPOM WHERE ID_CUPOM = :ID", {rtl::Variant(id)});
    return tipo.AsString() == "NFE" ? TeNFE : teNFCE;
}

std::string ChaveCupom(double id) {
    return ConexaoPDV()
        .ExecSQLScalar("SELECT CHAVE_ACESSO FROM DURNA_PDV.CUPOM WHERE ID_CUPOM = :ID", {rtl::Variant(id)})
        .AsString();
}

} // namespace

int main(int argc, char** argv) {
    std::string banco;
    int empresa = 1, pdv = 1;
    bool sim = true, nativo = false;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto proximo = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (a == "--database")
            banco = proximo();
        else if (a == "--company")
            empresa = std::atoi(proximo().c_str());
        else if (a == "--pdv")
            pdv = std::atoi(proximo().c_str());
        else if (a == "--answer")
            sim = proximo() != "no";
        else if (a == "--nativo")
            nativo = true;
        else if (a == "--help" || a == "-h")
            return UsoPDV("");
        else
            args.push_back(a);
    }
    if (banco.empty() || args.empty())
        return UsoPDV(banco.empty() ? "no --database" : "no command");
    const std::string comando = args[0];
    auto arg = [&](size_t i) { return args.size() > i ? args[i] : std::string(); };
    // The commands that name a receipt take its id first.
    const bool comCupom = comando != "status" && comando != "void" && comando != "mode";
    const double id = comCupom ? std::atof(arg(1).c_str()) : 0;
    try {
        startup::StartUp();
        TBackendPDV ui;
        ui.sim = sim;
        vcl::TBackend* anterior = vcl::SetBackend(&ui);
        hostdb::HostOptions options;
        options.path = banco;
        options.create = false;
        auto conexao = hostdb::OpenHostDatabase(options);
        db::TDatabase dataBase(nullptr);
        dataBase.SetDatabaseName("Data_Base");
        dataBase.LoginPrompt = false;
        dataBase.SetHandle(conexao->Handle());
        TDM_PontoVenda pontoVenda;
        pontoVenda.ConectarAoLadoDe(dataBase);
        DM_PontoVenda = &pontoVenda;
        int resultado = 0;
        {
            TOperacoesNFCe nfce(nullptr, nativo);
            nfce.OnAbrirArquivo = [](const std::string& arquivo, const std::string& verbo) {
                std::cout << "[" << verbo << "] " << arquivo << '\n';
            };
            vcl::TRichEdit fita(nullptr);
            // The receipt's tape goes on from what it holds, as the cashier's window shows it; the
            // stored log is the whole tape, so a fresh one would wipe it.
            if (id > 0)
                fita.Lines->SetText(ConexaoPDV()
                                        .ExecSQLScalar("SELECT LOG_OPERACAO_VENDA FROM DURNA_PDV.CUPOM"
                                                       " WHERE ID_CUPOM = :ID",
                                                       {rtl::Variant(id)})
                                        .AsString());
            const int jaNaFita = fita.Lines->Count();
            nfce.setarParametrosEDocNFCe(empresa, tcDBE, pdv, oePDV);
            const TTipoEnvioNFCe tipo = id > 0 ? TipoCupom(id) : teNFCE;
            try {
                if (comando == "status") {
                    const TStatusNFCe s = nfce.ConsultarStatusNFCe(&fita);
                    std::cout << "[status] Ambiente=" << s.Ambiente << " Modo=" << s.Modo
                              << " SitSefaz=" << s.SitSefaz
                              << " ativo=" << (nfce.verificarManagerAtivoNFCe() ? "sim" : "nao") << '\n';
                } else if (comando == "emit") {
                    const bool enviado = nfce.EnviarNFCe(id, &fita, FormaPDV(args, 2), tipo);
                    std::cout << "[EnviarNFCe] " << (enviado ? "true" : "false") << '\n';
                } else if (comando == "resolve") {
                    std::cout << "[ResolverNFCe] " << nfce.ResolverNFCe(id, ChaveCupom(id), &fita, tipo)
                              << '\n';
                } else if (comando == "consult") {
                    const TRetornoManager r = nfce.ConsultarNFCe(id, ChaveCupom(id), &fita, tipo);
                    std::cout << "[ConsultarNFCe] situacao=" << r.situacao << " " << r.descricaoRetorno
                              << '\n';
                } else if (comando == "cancel") {
                    nfce.CancelarNFCe(id, ChaveCupom(id), arg(2), &fita, "CAIXA1", tipo);
                } else if (comando == "void") {
                    const TRetornoManager r =
                        nfce.InutilizarNFCe(arg(1), arg(2), arg(3), arg(4), false, tipo);
                    std::cout << "[InutilizarNFCe] protocolo=" << r.protocolo << " codigo=" << r.codigoRetorno
                              << " " << r.descricaoRetorno << '\n';
                } else if (comando == "print") {
                    nfce.ImprimirNFCe(ChaveCupom(id), &fita);
                    std::cout << "[ImprimirNFe_NFCeManagerEdoc] "
                              << nfce.ImprimirNFe_NFCeManagerEdoc("", ChaveCupom(id), tipo, "R") << '\n';
                } else if (comando == "preview") {
                    nfce.PreviewNFCe(ChaveCupom(id), &fita);
                } else if (comando == "xml") {
                    nfce.RecuperarXMLNFCe(ChaveCupom(id), &fita, id, tipo);
                } else if (comando == "email") {
                    nfce.EnviarEmailNFCe(id, arg(2), ChaveCupom(id), &fita, tipo);
                } else if (comando == "mode") {
                    const std::string codigo = arg(1);
                    const std::string motivo = arg(2);
                    nfce.SetarModoManagerNFCe(codigo);
                    nfce.AtualizarTipoEmissaoPDVs(codigo, tcDBE, empresa, motivo,
                                                  codigo == "1" ? 0.0 : nfce.ServerDate());
                    nfce.InserirLogTipoEmissao(pdv, std::atof(codigo.c_str()), 0, empresa, motivo, "CAIXA1",
                                               codigo == "1" ? "" : "OFFLINE", tcDBE);
                    std::cout << "[ConsultaFormaEmissaoNFCE] "
                              << rtl::StringReplace(nfce.ConsultaFormaEmissaoNFCE(), "\r\n", " ",
                                                    {rtl::rfReplaceAll})
                              << '\n';
                    MostrarPDVs(empresa);
                } else if (comando == "resend") {
                    const bool reenviado = nfce.ReenviarNFCe(id, &fita, FormaPDV(args, 2), "CAIXA1", tipo, 1);
                    std::cout << "[ReenviarNFCe] " << (reenviado ? "true" : "false") << '\n';
                } else if (comando == "cfe-emit") {
                    const TRetornoManager r = nfce.EnviarCFeSAT(id, &fita, FormaPDV(args, 2), TeCFE);
                    std::cout << "[EnviarCFeSAT] situacao=" << r.situacao << " " << r.descricaoRetorno
                              << '\n';
                } else if (comando == "cfe-resend") {
                    const bool reenviado = nfce.ReenviarCFe(id, &fita, FormaPDV(args, 2), "CAIXA1", TeCFE);
                    std::cout << "[ReenviarCFe] " << (reenviado ? "true" : "false") << '\n';
                } else if (comando == "cfe-cancel") {
                    nfce.CancelarCFe(id, ChaveCupom(id), arg(2), &fita, "CAIXA1", TeCFE);
                } else if (comando != "show") {
                    resultado = UsoPDV("unknown command " + comando);
                }
            } catch (const rtl::EAbort&) {
                std::cout << "[abortado]\n";
            }
            if (id > 0)
                nfce.RegistrarLogNFCe(TextosNFCe::kGravar, &fita, id);
            for (int i = jaNaFita; i < fita.Lines->Count(); ++i)
                std::cout << "[fita] " << (*fita.Lines)[i].str() << '\n';
        }
        if (id > 0)
            MostrarCupom(id);
        DM_PontoVenda = nullptr;
        vcl::SetBackend(anterior);
        startup::ShutDown();
        return resultado;
    } catch (const std::exception& e) {
        std::cerr << "notas-pdv: " << e.what() << '\n';
        return 1;
    }
}
