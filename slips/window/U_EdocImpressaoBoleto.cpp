/*
 * Generates, stores, prints and e-mails payment slips. GerarBoleto opens the title query through
 * abrirConsulta and, title by title, either reuses the PDF kept in the database (carregarBoleto)
 * or has gerarTitulo number, map, check, draw, store and notify a new one, then merges the
 * collected files for one print. The laser button runs the same query and numbering but draws
 * straight to printer or screen and stores nothing. The steps share member state: numerarTitulo
 * must run first for each title, because it sets the title, bank, account and slip number and
 * opens the queries that the mapping, PIX and storing steps read. Errors that end a run go through
 * reportar, while a title that is merely refused is skipped.
 */
#include "slips/window/U_EdocImpressaoBoleto.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_Notify.h"
#include "frame/U_Preview.h"
#include "platform/db/DBFields.h"
#include "platform/db/DBTables.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/PrivateFolder.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "slips/output/U_SaidaBoleto.h"
#include "slips/window/U_CobreBemX.h"
#include "slips/window/U_EdocImpressaoBoletoSQL.h"
#include "slips/window/U_FaixaNossoNumero.h"
#include "slips/window/U_HomologacaoBoleto.h"
#include "slips/window/U_MapeamentoBoleto.h"
#include "slips/window/U_Rel_DivergenciaHomologacao.h"

using namespace vcl;
using rtl::Variant;
namespace TB = TextosImpressaoBoleto;

TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto = nullptr;

namespace {

// Where the outside generator's e-mail finds its pictures; it sends nothing in this module.
constexpr const char* kUrlCobreBemX = "http://localhost";

// Title keys are held as double; this gives the text used in messages, file names and the
// notification key, so 12345.0 becomes "12345".
std::string textoTitulo(double Titulo) {
    return rtl::FloatToStr(Titulo);
}

std::string formatar(const char* Modelo, const std::string& a, const std::string& b = {}) {
    return rtl::Format(Modelo, {a, b});
}

// Binary mode keeps the PDF's bytes unchanged for the blob parameter. A file that cannot be opened
// gives an empty string, not an exception.
std::string lerArquivo(const std::string& Caminho) {
    std::ifstream in(Caminho, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string nomeArquivo(const std::string& Caminho) {
    return std::filesystem::path(Caminho).filename().string();
}

// "Tit" + the title + the digits of the local date and time.
std::string NomeArquivoBoletoPadrao(double Titulo) {
    // Only digits are kept, since the slashes and colons of a date cannot go into a file name. For
    // title 123 and a text such as "05/03/2024 14:07:09" the result is "Tit12305032024140709.pdf".
    // The cast to unsigned char is required because isdigit is undefined for negative values.
    std::string digitos;
    for (char c : rtl::DateTimeToStr(rtl::Now()))
        if (std::isdigit(static_cast<unsigned char>(c)))
            digitos += c;
    return "Tit" + textoTitulo(Titulo) + digitos + ".pdf";
}

} // namespace

// The order matters: the form resource is read before handlers and SQL texts are attached to its
// components, and FormCreate comes last because it copies the texts of the two slip queries set
// just above it.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(rtl::TComponent* AOwner) : TFilter(AOwner) {
    ReadFormResource(*this, TF_eDocImpressaoBoleto_Components::kResourceName,
                     TF_eDocImpressaoBoleto_Components::Fields());
    BindHandlers(*this, {
                            {&TF_eDocImpressaoBoleto::OnShow, &TF_eDocImpressaoBoleto::FormShow},
                            {"b_Sair", &TSpeedButton::OnClick, &TF_eDocImpressaoBoleto::b_SairClick},
                            {"B_ImpressaoLaser", &TSpeedButton::OnClick,
                             &TF_eDocImpressaoBoleto::B_ImpressaoLaserClick},
                        });
    gbBoleto = rtl::NewOwned<TgbTitulo>(this);
    gbBoleto->SetName("gbBoleto");
    Q_Impressao_Boleto_Laser->SQL().SetText(SqlBoletoLaser());
    Q_Impressao_Boleto_Avulsa_Laser->SQL().SetText(SqlBoletoAvulso());
    Q_Parametros->SQL().SetText(kSqlParametros);
    Q_ParametrosFinanceiro->SQL().SetText(kSqlParametrosFinanceiro);
    Q_ParametrosCobranca->SQL().SetText(kSqlParametrosCobranca);
    Q_DadosCedente->SQL().SetText(kSqlDadosCedente);
    Q_Observacao_Banco->SQL().SetText(kSqlObservacaoBanco);
    Q_AgenciaBoleto->SQL().SetText(kSqlAgenciaBoleto);
    Q_Duplicata->SQL().SetText(kSqlDuplicata);
    qryDadosEmail->SQL().SetText(kSqlDadosEmail);
    qryEntidade->SQL().SetText(kSqlEmailsEntidade);
    FormCreate(this);
}

// Sets the defaults a run starts from. Imprimir 1 sends slips to the printer and 0 shows them on
// screen; Faturamento must be 0 for GerarBoleto to print at the end of its run. The settings read
// here are kept as empty strings when they are missing or Null, so later code need not test for
// Null.
void TF_eDocImpressaoBoleto::FormCreate(rtl::TObject*) {
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    NotaDevolucao = 0;
    // These copies are the templates with their criteria blocks. abrirConsulta overwrites the
    // query's own text on each run, so it has to start again from here.
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
    auto q = NewQuery({kSqlConfiguracao});
    q->Open();
    Metodo_Faturamento = q->Eof() ? std::string() : q->Fields()[0]->AsString();
    const auto texto = [](const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); };
    Calculo_Mora = texto(ValorConfig("calculo_mora"));
    Calculo_Multa = texto(ValorConfig("calculo_multa"));
}

void TF_eDocImpressaoBoleto::FormShow(rtl::TObject*) {
    ObservacaoDiasProtesto = 0;
}

void TF_eDocImpressaoBoleto::b_SairClick(rtl::TObject*) {
    Close();
}

// GerarBoleto tests this field for exactly 1 and exactly 0. Any other value matches neither branch
// and leaves the print and e-mail flags as they were.
void TF_eDocImpressaoBoleto::SetEnviaBoletoApenasSeNaoExistir(bool Value) {
    FEnviaBoletoApenasSeNaoExistir = Value ? 1 : 0;
}

void TF_eDocImpressaoBoleto::reportar(const std::string& Mensagem) {
    reportar(Mensagem, Mensagem);
}

// Does not return: it throws the message when the receivable-title screen started the run, and
// otherwise shows the notice and aborts silently. Callers depend on this, since they go on to read
// a row or a pointer that the check before the call has just ruled out as missing.
void TF_eDocImpressaoBoleto::reportar(const std::string& Mensagem, const std::string& Aviso) {
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw rtl::Exception(Mensagem);
    MessageDlg(Aviso, mtError, {mbOK});
    rtl::Abort();
}

// Keeps the values of the observation filled last. ObservacaoValorAbatimento is read again by
// gerarBoletoCobreBemX, so the moment of this call decides which observation the discount follows.
void TF_eDocImpressaoBoleto::lembrarObservacao(const TObservacaoPreenchida& Preenchida) {
    ObservacaoValorAbatimento = Preenchida.ObservacaoValorAbatimento;
    ObservacaoDiasProtesto = Preenchida.ObservacaoDiasProtesto;
}

// Logs to the first manager that exists and stops there, so one event gives one line even when
// both are registered. With no manager the text is dropped, which is why callers that must reach
// the person test for one first.
void TF_eDocImpressaoBoleto::avisarGerenciador(const std::string& Texto) {
    for (IGerenciadorBoleto* g : GerenciadoresBoleto())
        if (g) {
            g->exibirLog(Texto, clRed);
            return;
        }
}

// Picks the origin and operation codes for GerarBoleto. For a slip already stored, "N" also sends
// its notification and "I" does not; a newly generated one goes through the notification step
// either way. Origin "M" is used only when viewing while a manager shows its NFS-e page.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar,
                                                    bool SomenteLinhaDigitavel, bool SomenteGerado) {
    // The floor drops the time of day, so 45000.75 becomes 45000 and the query receives a plain
    // date.
    const rtl::TDateTime hoje = std::floor(rtl::Now());
    if (Operacao == opVisualizar) {
        bool nfse = false;
        for (IGerenciadorBoleto* g : GerenciadoresBoleto())
            nfse = nfse || (g && g->Mostrando() && g->PaginaNFSeVisivel());
        return GerarBoleto(nfse ? "M" : "A", "I", 0, hoje, "", false, Enviar, SomenteLinhaDigitavel,
                           SomenteGerado);
    }
    return GerarBoleto("A", "N", 0, hoje, "", false, Enviar, SomenteLinhaDigitavel, SomenteGerado);
}

// Runs all titles the query returns. For each one it settles the print and e-mail flags, looks for
// a stored slip, generates one if needed and adds the file to the print list. The result starts as
// true and turns false when a notification or the final print fails; conditions reported through
// reportar leave by exception instead.
bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao,
                                         int OpcaoValor, rtl::TDateTime DataBase,
                                         const std::string& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel, bool SomenteGerado) {
    rtl::TStringList impressao, mensagens;
    bool imprimirNoFinal = false;
    bool resultado = true;
    bool incluir = false, enviarEmail = false;
    db::TQuery& q = *Q_Impressao_Boleto_Laser;
    VDivergenciaHomologacao = false;
    // The standalone text serves the managers' NF-e and NFS-e pages.
    const auto gerenciadores = GerenciadoresBoleto();
    // The first manager counts only while it is showing; otherwise the second is taken, which may
    // be null or hidden, hence the tests repeated in the next expression.
    IGerenciadorBoleto* visto =
        gerenciadores[0] && gerenciadores[0]->Mostrando() ? gerenciadores[0] : gerenciadores[1];
    const bool avulso =
        visto && visto->Mostrando() && (visto->PaginaNFeVisivel() || visto->PaginaNFSeVisivel());
    if (Origem == "A")
        abrirConsulta(avulso, "CRITERIO-01", " ORDER BY t.nota_saida, t.sequencial_titulo_receber ", DataBase,
                      OpcaoValor, true);
    else
        abrirConsulta(avulso, "CRITERIO-00", " ORDER BY t.sequencial_titulo_receber ", DataBase, OpcaoValor,
                      true);

    // The new slips' files serve this run only (the database keeps each slip): removed however it ends.
    std::vector<std::string> gerados;
    // The guard holds gerados by reference, so the vector must be declared before it. The merge
    // and print at the end of the function still find the files, because the guard runs only when
    // the function is left.
    rtl::ScopeExit apagaGerados([&] {
        for (const std::string& p : gerados)
            ::unlink(p.c_str());
    });
    for (; !q.Eof(); q.Next()) {
        // One title that is not approved ends the whole run, not just its own turn. The check is
        // waived when only the digitable line is wanted.
        if (q.FieldByName("SITUACAO_APROVACAO")->AsString() != "A" && !SomenteLinhaDigitavel)
            reportar(TB::kNaoAutorizada);
        const double titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
        // A title marked as issuing no slip at billing is neither mailed nor printed, but it still
        // passes through the steps below, so its slip can be generated and stored.
        if (Origem == "A" && Enviar && q.FieldByName("NAO_EMITE_BOLETO_FATURAMENTO")->AsInteger() == 1) {
            enviarEmail = false;
            incluir = false;
        } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
            // Any new slip of the run is printed; a stored one after it must not cancel that print.
            incluir = !ExisteBoletoGerado(titulo);
            if (incluir)
                imprimirNoFinal = true;
            enviarEmail = Enviar;
        } else if (FEnviaBoletoApenasSeNaoExistir == 0) {
            incluir = true;
            imprimirNoFinal = true;
            enviarEmail = Enviar;
        }
        // Cleared for each title so that one whose stored slip is reused does not keep the agency
        // and observation texts of the title before it.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!rtl::Trim(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty())
            regerar = false;
        // Hands the decision to GravarBoleto, which looks for an already stored slip only when
        // this is false.
        FRegerar = regerar;
        std::string caminho;
        bool gravado = false;
        if (!regerar) {
            // An empty path means that no stored slip could be used, and the title then counts as
            // not recorded. Under "N" a stored slip is notified here, since it will not pass
            // through gerarTitulo; a failed notification cancels the final print but the loop goes
            // on.
            caminho = carregarBoleto(titulo);
            if (Operacao == "N") {
                if (!caminho.empty()) {
                    gravado = true;
                    if (GerarNotificacaoEnvioBoleto(titulo, enviarEmail)) {
                        resultado = true;
                    } else {
                        imprimirNoFinal = false;
                        resultado = false;
                    }
                }
            } else {
                gravado = !caminho.empty();
                if (gravado)
                    resultado = true;
            }
        }
        // Three outcomes: with regerar, or with nothing stored and generation allowed, a new slip
        // is made; with nothing stored and SomenteGerado set, the title is left out of the print;
        // with a stored slip and no regerar, neither branch runs and the loaded path goes to the
        // list as it is.
        if (regerar || (!gravado && !SomenteGerado)) {
            mensagens.Clear();
            caminho.clear();
            const bool gerou = [&] {
                // gerarTitulo fills caminho by reference as soon as the PDF exists. The guard
                // records that path even if storing or notifying throws afterwards, so the file is
                // still removed.
                rtl::ScopeExit guarda([&] {
                    if (!caminho.empty())
                        gerados.push_back(caminho);
                });
                return gerarTitulo(Origem, OpcaoValor, Justificativa, enviarEmail, imprimirNoFinal, resultado,
                                   caminho, mensagens);
            }();
            // A refused title has no file, and adding its empty path would put a blank entry in
            // the list to merge.
            if (!gerou)
                continue;
        } else if (SomenteGerado && rtl::Trim(caminho).empty()) {
            incluir = false;
        }
        if (incluir)
            impressao.Add(caminho);
    }
    // With Faturamento other than 0 nothing is printed here and the answer stays the one the
    // titles gave; otherwise the answer of the final print replaces it.
    if (imprimirNoFinal && Faturamento == 0)
        resultado = ImprimeBoletosGerados(impressao);
    return resultado;
}

// Prepares the title query and the parameter queries that go with it. When it returns, the query
// stands on its first row; an empty result, or a first row without bank or account where these are
// required, ends the run in reportar.
void TF_eDocImpressaoBoleto::abrirConsulta(bool Avulso, const std::string& Criterio, const std::string& Ordem,
                                           rtl::TDateTime DataBase, int OpcaoValor, bool SupplierSemBanco) {
    db::TQuery& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL().Clear();
    // Both criteria are switched off before the wanted one is switched on, so a text with both or
    // neither active cannot arise. The ordering is appended last, so the template has to end where
    // an ORDER BY can follow.
    const std::string texto = AtivaBlocosTexto(Avulso ? sql_boleto_avulso : sql_boleto_laser,
                                               {"CRITERIO-00", "CRITERIO-01"}, false);
    q.SQL().SetText(AtivaBlocosTexto(texto, {Criterio}, true) + Ordem);
    q.ParamByName("DATA_BASE").SetAsDateTime(DataBase);
    q.ParamByName("OPCAO_VALOR").SetAsInteger(OpcaoValor);
    q.Open();
    q.First();
    if (q.Eof())
        reportar(TB::kSemBoletos);
    // A Supplier Pay title has its slip from elsewhere: the generation lets it pass without a bank.
    if (!SupplierSemBanco || rtl::Trim(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty()) {
        if (q.FieldByName("CODIGO_BANCO")->IsNull())
            reportar(TB::kSemBanco1 + q.FieldByName("nota_saida")->AsString() + TB::kSemBanco2);
        if (q.FieldByName("Conta_Corrente_Default")->IsNull())
            reportar(TB::kSemConta);
    }
    // These three queries are opened once from the first row and serve every title of the run; the
    // loops do not reopen them. Each is closed before its parameter changes, so that the following
    // Open reads with the new value. The beneficiary is looked up by EMPRESA_LOCAL, the other two
    // by codigo_empresa.
    Q_ParametrosFinanceiro->Close();
    Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA").SetValue(q.FieldByName("codigo_empresa")->Value());
    Q_ParametrosFinanceiro->Open();
    Q_Parametros->Close();
    Q_Parametros->ParamByName("codigo_empresa").SetValue(q.FieldByName("codigo_empresa")->Value());
    Q_Parametros->Open();
    Q_DadosCedente->Close();
    Q_DadosCedente->ParamByName("EMPRESA").SetValue(q.FieldByName("EMPRESA_LOCAL")->Value());
    Q_DadosCedente->Open();
}

// Loads the current row's keys into the members, takes the slip number and opens the agency and
// charging parameters. False means the title was refused and the caller must move on. A title of
// the outside generator is printed here and then aborts, so the caller's loop does not continue
// after it.
bool TF_eDocImpressaoBoleto::numerarTitulo() {
    db::TQuery& q = *Q_Impressao_Boleto_Laser;
    Seq_Titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    Codigo_Banco = q.FieldByName("CODIGO_BANCO")->AsFloat();
    Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
    conta_correspondente = q.FieldByName("seq_conta_correspondente")->Value();
    Q_AgenciaBoleto->Close();
    // This query is left open on purpose of its readers: contextoMapeamento or
    // gerarBoletoCobreBemX takes the agency row from it later in the same title.
    Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
    Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(conta_correspondente);
    Q_AgenciaBoleto->Open();
    // A correspondent bank takes over both the number range and the account. A title of bank 100
    // with correspondent 200 gets banco_NN 200, while Codigo_Banco stays 100 for the PIX request
    // and the outside generator.
    if (!Banco_Correspondente.IsNull()) {
        banco_NN = Banco_Correspondente.AsFloat(0);
        sequencial_conta = conta_correspondente.AsFloat(0);
    } else {
        banco_NN = Codigo_Banco;
        sequencial_conta = q.FieldByName("seq_conta_corrente_default")->AsFloat();
    }
    // A title without its number yet is checked before one is taken: past the end of the account's range
    // the bank would receive a number it already gave, so the title is refused rather than warned about.
    if (rtl::Trim(q.FieldByName("NUMERO_TITULO_BANCO")->AsString()).empty() &&
        VerificarFaixaNossoNumero(banco_NN, sequencial_conta)) {
        MessageDlg(formatar(TB::kFaixaEsgotada, textoTitulo(Seq_Titulo)), mtWarning, {mbOK});
        return false;
    }
    // Must come after the range check above, because this call takes the number and commits it; a
    // refusal afterwards could not give it back.
    NumeroBoletoTitulo = GerarNossoNumero();
    Q_ParametrosCobranca->Close();
    Q_ParametrosCobranca->ParamByName("CODIGO_EMPRESA").SetValue(q.FieldByName("EMPRESA_LOCAL")->Value());
    Q_ParametrosCobranca->ParamByName("sequencial_conta").SetAsFloat(sequencial_conta);
    Q_ParametrosCobranca->ParamByName("id_especie_cobranca")
        .SetValue(q.FieldByName("id_especie_cobranca")->Value());
    Q_ParametrosCobranca->Open();
    gbBoleto->TipoImpressaoBoleto = Q_ParametrosCobranca->IsEmpty()
                                        ? 0
                                        : Q_ParametrosCobranca->FieldByName("IMPRIME_BOLETO")->AsInteger();
    if (q.FieldByName("UTILIZA_COBREBEMX")->AsInteger() == 1) {
        // Only this path drops the first character, so "14000123" is handed over as "4000123". The
        // empty test matters because erase on an empty string would otherwise just hide a missing
        // number; that case is judged later by the generator step.
        if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty())
            NumeroBoletoTitulo.erase(0, 1);
        gerarBoletoCobreBemX(LinhaDoDataSet(q));
        rtl::Abort(); // the outside generator makes one title per run
    }
    return true;
}

// Gathers what MapearTitulo needs beside the row. It relies on numerarTitulo having just run for
// the same title: the slip number, the print type, Seq_Titulo and the open agency query all come
// from there. Queries without a row are turned into an empty row or 0, so the mapping never reads
// past the end.
TContextoMapeamento TF_eDocImpressaoBoleto::contextoMapeamento(const TLinhaBoleto& linha, int OpcaoValor) {
    TContextoMapeamento contexto;
    contexto.MetodoFaturamento = Metodo_Faturamento;
    contexto.CalculoMora = Calculo_Mora;
    contexto.OpcaoValor = OpcaoValor;
    contexto.NossoNumero = NumeroBoletoTitulo;
    contexto.DataProcessamento = rtl::Now();
    contexto.ImprimeBoleto = gbBoleto->TipoImpressaoBoleto;
    contexto.Agencia = LinhaDoDataSet(*Q_AgenciaBoleto);
    // The agency row is now held in contexto. A second call for the same title would need
    // numerarTitulo to open the query again.
    Q_AgenciaBoleto->Close();
    contexto.Cedente = Q_DadosCedente->Eof() ? TLinhaBoleto() : LinhaDoDataSet(*Q_DadosCedente);
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName("BANCO").SetAsFloat(BancoObservacao(linha));
    Q_Observacao_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(linha["SEQ_CONTA_CORRENTE_DEFAULT"]);
    Q_Observacao_Banco->Open();
    contexto.ObservacaoBanco =
        Q_Observacao_Banco->Eof() ? TLinhaBoleto() : LinhaDoDataSet(*Q_Observacao_Banco);
    Q_Observacao_Banco->Close();
    contexto.DescontoAbatimentoBoleto =
        Q_Parametros->Eof() ? 0 : Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger();
    if (!Q_ParametrosFinanceiro->Eof())
        contexto.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro->FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->AsInteger();
    contexto.Consultas = ConsultasTagsDoTitulo(Seq_Titulo);
    return contexto;
}

// Makes one new slip from numbering to notification. False means the title gets no slip: number
// range used up, homologation divergence or no PIX charge. Caminho is set once the PDF is written,
// and the two flags change only from that point on.
bool TF_eDocImpressaoBoleto::gerarTitulo(const std::string& Origem, int OpcaoValor,
                                         const std::string& Justificativa, bool EnviarEmail,
                                         bool& ImprimirNoFinal, bool& Resultado, std::string& Caminho,
                                         rtl::TStrings& Mensagens) {
    db::TQuery& q = *Q_Impressao_Boleto_Laser;
    if (!numerarTitulo())
        return false;
    // The query is not reopened after the number is taken, so the row may still lack it; the
    // number travels to the mapping in contexto.NossoNumero.
    const TLinhaBoleto linha = LinhaDoDataSet(q);
    const TContextoMapeamento contexto = contextoMapeamento(linha, OpcaoValor);
    const TTitulosMapeados mapeado = MapearTitulo(*gbBoleto, linha, contexto);
    if (mapeado.Observacao)
        lembrarObservacao(*mapeado.Observacao);
    V_PostoAgencia = mapeado.PostoAgencia;
    V_DadosAgenciaBoleto = mapeado.DadosAgenciaBoleto;
    V_ObservacaoBoleto = mapeado.ObservacaoBoleto;
    // Has to follow MapearTitulo, because the line is computed from the fields the mapping has
    // just put into gbBoleto.
    const std::string linhaDigitavel = LinhaDigitavelTitulo(*gbBoleto);

    // Homologation: a homologated account whose settings changed since gets no slip for this title.
    VDivergenciaHomologacao = false;
    // A missing parameter row stays Null here, unlike the 0 that contextoMapeamento uses for the
    // discount, so the homologation check can tell "not set" from "set to 0".
    TDadosChaveHomologacao dados;
    dados.Titulo = linha;
    dados.ImprimeComprovanteEntrega =
        Q_ParametrosFinanceiro->Eof()
            ? Variant()
            : Q_ParametrosFinanceiro->FieldByName("IMPRIME_COMPROVANTE_ENTREGA")->Value();
    dados.DescontoAbatimentoBoleto =
        Q_Parametros->Eof() ? Variant() : Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->Value();
    dados.Observacao = V_ObservacaoBoleto;
    dados.PostoAgencia = V_PostoAgencia;
    dados.DadosAgenciaBoleto = V_DadosAgenciaBoleto;
    const double conta = ContaCorrenteHomologacao(linha);
    const double especie = linha.Numero("ID_ESPECIE_COBRANCA");
    if (validarHomologacaoBoleto(dados) == THomologacaoSituacao::Homologada &&
        existemDivergenciasHomologacao(conta, especie, Seq_Titulo)) {
        VDivergenciaHomologacao = true;
        MessageDlg(TB::kDivergenciaHomologacao, mtError, {mbOK});
        // Which settings changed, so that they can be put back or homologated again.
        F_Rel_DivergenciaHomologacao = vcl::NewForm<TF_Rel_DivergenciaHomologacao>(this);
        // The report form lives in a global pointer. The guard frees it and clears the pointer
        // even if printing throws, so no dangling form is left behind.
        rtl::ScopeExit libera([] {
            F_Rel_DivergenciaHomologacao->Free();
            F_Rel_DivergenciaHomologacao = nullptr;
        });
        F_Rel_DivergenciaHomologacao->Pr_ImprimeDivergenciaHomologacao(conta, especie, Seq_Titulo);
        return false;
    }

    // The order of these five is a contract with nomesPix in GravarBoleto, which binds them by
    // position. They stay empty when the account generates no QR code.
    std::array<std::string, 5> pix; // copy-and-paste code, location id, location, transaction id, key
    if (!Q_ParametrosCobranca->Eof() &&
        Q_ParametrosCobranca->FieldByName("QR_CODE_GERAR")->AsInteger() == 1) {
        preencherEmissaoQrCode(linha, false);
        gbBoleto->GerarLocationPix();
        const TQrCodePIX& r = *gbBoleto->QRCodePix();
        // Without a code or a location the charge was not created, so the title is given up before
        // a PDF is drawn or stored.
        if (rtl::Trim(r.QrCode).empty() || rtl::Trim(r.idLocation).empty())
            return false;
        pix = {r.QrCode, r.idLocation, r.Location, r.IdTX, gbBoleto->EmissaoQrCode->ChavePIX};
    } else {
        // gbBoleto is reused from title to title; without this reset a title without PIX would
        // keep the 1 left by the one before it.
        gbBoleto->EmissaoQrCode->Gerar = 0;
    }

    try {
        // The slip names its payer, tax id and amount: written where only this user can read it.
        Caminho = GerarPDF(*gbBoleto, "X", Origem, Mensagens, rtl::PrivateTempFolder());
        if (!GravarBoleto(Caminho, Origem, Seq_Titulo, q.FieldByName("VALOR")->AsFloat(), Justificativa,
                          linhaDigitavel, mapeado.Instrucoes, mapeado.LocalPagamento, Mensagens, pix)) {
            // Another user stored the title's slip meanwhile: that one is printed and sent, not this copy.
            ::unlink(Caminho.c_str());
            // Loaded after the unlink because both files belong in the same private folder: if the
            // stored slip had the same name, a later unlink would delete the copy just loaded.
            Caminho = carregarBoleto(Seq_Titulo);
        }
        Resultado = true;
        // Origin "A" sends the slip read back from the database and lets a failed notification
        // cancel the print. Other origins attach the file at hand and ignore the answer, so their
        // result stays true.
        if (Origem == "A") {
            if (!GerarNotificacaoEnvioBoleto(Seq_Titulo, EnviarEmail)) {
                ImprimirNoFinal = false;
                Resultado = false;
            }
        } else {
            GerarNotificacaoEnvioBoleto(Seq_Titulo, Caminho, EnviarEmail);
            Resultado = true;
        }
    } catch (...) {
        Resultado = false;
        throw;
    }
    return true;
}

// Fills the PIX request from the mapped slip, so MapearTitulo must have run first for the payer,
// beneficiary, due date and amount. The caller must also make sure Q_ParametrosCobranca has a row.
// With Laser the function stops before the expiry and location fields.
void TF_eDocImpressaoBoleto::preencherEmissaoQrCode(const TLinhaBoleto& linha, bool Laser) {
    auto& e = *gbBoleto->EmissaoQrCode;
    const auto campo = [&](const char* nome) { return Q_ParametrosCobranca->FieldByName(nome)->AsString(); };
    e.Gerar = Q_ParametrosCobranca->FieldByName("QR_CODE_GERAR")->AsInteger();
    e.ChavePIX = campo("QR_CODE_CHAVE_PIX");
    e.RecebedorNome = gbBoleto->Cedente->Nome;
    // The laser print takes the receiver's place from the beneficiary alone.
    const auto& end = *gbBoleto->Cedente->Endereco;
    // Outside the laser print, an empty address part of the beneficiary is replaced by the
    // matching column of the title's row.
    const auto ou = [&](const std::string& valor, const char* coluna) {
        return valor.empty() && !Laser ? linha.Texto(coluna) : valor;
    };
    e.RecebedorCEP = ou(end.CEP.str(), "CEP_CEDENTE");
    e.RecebedorCidade = ou(end.Cidade, "CIDADE_CEDENTE");
    e.RecebedorUF = ou(end.Estado.str(), "UF_CEDENTE");
    e.Ambiente = 1;
    e.TimeOut = 90000;
    e.CodigoBanco = Codigo_Banco;
    e.ClientID = campo("QR_CODE_CLIENT_ID");
    e.ClientSecret = campo("QR_CODE_CLIENT_SECRET");
    e.ArqChavePrivada = campo("QR_CODE_CAMINHO_ARQ_KEY");
    e.ArqCertificado = campo("QR_CODE_CAMINHO_CERTIFICADO");
    e.CompradorDocumento = gbBoleto->Sacado->NumeroCPFCGC;
    e.CompradorNome = gbBoleto->Sacado->Nome;
    e.Vencimento = gbBoleto->DataVencimento;
    e.DiasPagarAposVenc = 0;
    e.ValorOriginal = gbBoleto->ValorDocumento.AsDouble();
    // Fine, interest and discount are passed as zero, so the charge asks for the plain document
    // amount.
    e.MultaValorPerc = e.JurosValorPerc = e.DescontoValorPerc = 0;
    e.MultaModaliade = e.JurosModaliade = e.DescontoModaliade = 0;
    if (Laser)
        return;
    e.ValorAbatimento = 0;
    // Seconds until the charge expires: whole days to the due date plus two. With a due date of
    // 45010 and a server time of 45000.6 the difference is 9.4, cut to 9, and 11 days give 950400
    // seconds.
    e.TempoExpiracao = int((std::trunc(gbBoleto->DataVencimento - DataHoraServidor()) + 2) * 86400);
    e.AlterarValor = false;
    e.SetTXID(linha.Texto("QR_CODE_ID_TX"));
    e.idLocation = linha.Texto("QR_CODE_ID_LOCATION");
    e.Location = linha.Texto("QR_CODE_LOCATION");
}

// Prints or shows each title directly, with no PDF stored and no notification. It passes false for
// SupplierSemBanco, so the bank and account checks apply even when the first title has a supplier
// authorization.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(rtl::TObject*) {
    db::TQuery& q = *Q_Impressao_Boleto_Laser;
    bool avulso = false;
    for (IGerenciadorBoleto* g : GerenciadoresBoleto())
        avulso = avulso || (g && g->PaginaNFeVisivel());
    abrirConsulta(avulso, "CRITERIO-01", " ORDER BY t.nota_saida ", DataHoraServidor(), 0, false);
    for (; !q.Eof(); q.Next()) {
        if (!numerarTitulo())
            continue;
        const TLinhaBoleto linha = LinhaDoDataSet(q);
        TContextoMapeamento contexto = contextoMapeamento(linha, 0);
        contexto.Laser = true;
        if (const TTitulosMapeados mapeado = MapearTitulo(*gbBoleto, linha, contexto); mapeado.Observacao)
            lembrarObservacao(*mapeado.Observacao);
        // The request is filled but no charge asked for: the laser slip carries no PIX code.
        if (!Q_ParametrosCobranca->Eof())
            preencherEmissaoQrCode(linha, true);
        else
            gbBoleto->EmissaoQrCode->Gerar = 0;
        // Inside the class Imprimir names the member flag, so the leading :: is needed to reach
        // the free function that prints.
        if (Imprimir == 0)
            Visualizar(*gbBoleto);
        else
            ::Imprimir(*gbBoleto);
    }
}

// Hands one title to the outside generator. numerarTitulo calls it while Q_AgenciaBoleto is still
// open and after NumeroBoletoTitulo has been adjusted; both are read here.
void TF_eDocImpressaoBoleto::gerarBoletoCobreBemX(const TLinhaBoleto& Titulo) {
    CobreBemX = CriaCobreBemX();
    // reportar does not come back, so the pointer can be dereferenced further down without another
    // test.
    if (!CobreBemX)
        reportar(formatar(TB::kCobreBemXIndisponivel, textoTitulo(Seq_Titulo)));
    TContaCobreBemX conta;
    conta.CaminhoImagens = Q_ParametrosFinanceiro->Eof()
                               ? Variant()
                               : Q_ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX")->Value();
    const TLinhaBoleto agencia = LinhaDoDataSet(*Q_AgenciaBoleto);
    conta.CodigoAgencia = agencia.Texto("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = agencia.Texto("DIGITO_AGENCIA_DEFAULT");
    conta.UrlBase = kUrlCobreBemX;
    TDocumentoCobreBemX documento;
    // A bank without its own HTML yields an empty string, which makes LayoutCobreBemX choose
    // "CarnetReciboTopo" over the personalized receipt.
    const Variant html =
        BuscaValor("DURNA_FIN.BANCO", "HTML_BOLETO_COBREBEMX", "CODIGO_BANCO", "", Variant(Codigo_Banco));
    documento.HtmlBoletoBanco = html.IsNull() ? std::string() : html.AsString();
    documento.CalculoMora = Calculo_Mora;
    documento.CalculoMulta = Calculo_Multa;
    documento.DescontoAbatimentoBoleto =
        Q_Parametros->Eof() ? 0 : Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO")->AsInteger();
    documento.ObservacaoValorAbatimento = ObservacaoValorAbatimento;
    documento.NossoNumero = NumeroBoletoTitulo;
    documento.Hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName("BANCO").SetAsFloat(BancoObservacao(Titulo));
    Q_Observacao_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
        .SetValue(Titulo["SEQ_CONTA_CORRENTE_DEFAULT"]);
    Q_Observacao_Banco->Open();
    // Stays empty when the bank has no observation; the remembered values of the earlier
    // observation are then left untouched.
    std::optional<TObservacaoPreenchida> preenchida;
    if (!Q_Observacao_Banco->Eof() && !Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->IsNull()) {
        preenchida = SubstituirTagsObservacao(
            Q_Observacao_Banco->FieldByName("OBSERVACAO_BOLETO")->AsString(),
            Q_Observacao_Banco->FieldByName("GERAR_OBS_PADRAO_VARIAVEIS")->AsInteger(), 0, Titulo,
            ConsultasTagsDoTitulo(Seq_Titulo));
        documento.Instrucoes = preenchida->Texto;
    }
    Q_Observacao_Banco->Close();
    // The discount above read the tags of the observation filled before this one; this one's count from the
    // document on, which an account without its images folder never reaches.
    try {
        GerarBoletoCobreBemX(*CobreBemX, Titulo, conta, documento);
    } catch (const rtl::Exception& e) {
        const std::string texto = e.what();
        // The failing step is recognized by its message text, so the constants must match what the
        // generator step raises. This case leaves before the observation is remembered and shows a
        // slightly different text in the dialog.
        if (texto == TextosCobreBemX::kSemCaminhoImagens)
            reportar(texto, TextosCobreBemX::kSemCaminhoImagensAviso);
        if (preenchida)
            lembrarObservacao(*preenchida);
        // rfind with position 0 is a starts-with test: the constant ends at the opening
        // parenthesis and the rest of the message varies.
        if (texto.rfind(TextosCobreBemX::kNossoNumeroInvalido, 0) == 0)
            reportar(texto);
        throw;
    }
    if (preenchida)
        lembrarObservacao(*preenchida);
}

// Lets the database assign the number, commits, and reads it back from the title. A transaction
// that is already open is joined, and then committed or rolled back here with all it holds, so the
// call must not be made while other changes are still pending.
std::string TF_eDocImpressaoBoleto::GerarNossoNumero() {
    db::TDatabase* base = Q_Impressao_Boleto_Laser->Database();
    if (!base->InTransaction())
        base->StartTransaction();
    try {
        auto q = NewQuery({kSqlGeraNossoNumero});
        q->ParamByName("TITULO").SetAsFloat(Seq_Titulo);
        q->ExecSQL();
        if (base->InTransaction())
            base->Commit();
    } catch (...) {
        if (base->InTransaction())
            base->Rollback();
        throw;
    }
    const Variant numero = BuscaValor("DURNA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO",
                                      "sequencial_titulo_receber", "", Variant(Seq_Titulo));
    return numero.IsNull() ? std::string() : numero.AsString();
}

// Reads the first field without testing for the end, so the query has to return a row with a count
// even when the title has no slip.
bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo) {
    auto q = NewQuery({kSqlExisteBoleto});
    q->ParamByName("TITULO").SetAsFloat(SequencialTitulo);
    q->Open();
    return q->Fields()[0]->AsInteger() > 0;
}

// Stores the PDF and its data, either on the Serasa item or as a new slip of the title. False is
// returned only when another slip was found in the meantime; nothing has been written then and the
// caller must use the stored one.
bool TF_eDocImpressaoBoleto::GravarBoleto(const std::string& Caminho, const std::string& Origem,
                                          double Titulo, double Valor, const std::string& Justificativa,
                                          const std::string& LinhaDigitavel,
                                          const std::array<std::string, 8>& Instrucoes,
                                          const std::string& LocalPagamento, const rtl::TStrings& Mensagens,
                                          const std::array<std::string, 5>& Pix) {
    const std::string bytes = lerArquivo(Caminho);
    // Both statements name these parameters L1 to L8, one for each of the eight instruction lines.
    const auto linhas = [&](db::TQuery& q) {
        for (int i = 0; i < 8; ++i)
            q.ParamByName("L" + std::to_string(i + 1)).SetAsString(Instrucoes[i]);
    };
    // With an item set, its own record is updated and the title's slips are neither searched nor
    // changed, so the answer is always true on this path.
    if (ID_SERASA_PEFIN_ITEM != 0) {
        auto q = NewQuery({kSqlAtualizaSerasa});
        q->ParamByName("BOLETO").SetAsBlob(bytes);
        q->ParamByName("NOME").SetAsString(nomeArquivo(Caminho));
        q->ParamByName("LINHA").SetAsString(LinhaDigitavel);
        linhas(*q);
        q->ParamByName("LOCAL").SetAsString(LocalPagamento);
        q->ParamByName("ID").SetAsFloat(ID_SERASA_PEFIN_ITEM);
        q->ExecSQL();
        return true;
    }
    // Writers take turns inside the transaction, so the look for a slip another user stored since this run
    // looked sees every save before it; that slip stays the title's one.
    db::TransactionGuard transacao(*Q_Impressao_Boleto_Laser->Database());
    if (!FRegerar && ExisteBoletoGerado(Titulo))
        return false;
    std::string mensagem;
    for (int i = 0; i < Mensagens.Count(); ++i)
        mensagem += Mensagens[i] + "\r\n";
    auto q = NewQuery({kSqlInsereBoleto});
    q->ParamByName("ID").SetAsFloat(ProximoSequencial("DURNA_FIN.SQ_TITULO_RECEBER_BOLETO"));
    q->ParamByName("TITULO").SetAsFloat(Titulo);
    q->ParamByName("NOME").SetAsString(nomeArquivo(Caminho));
    q->ParamByName("BOLETO").SetAsBlob(bytes);
    q->ParamByName("ORIGEM").SetAsString(Origem);
    q->ParamByName("VALOR").SetAsFloat(Valor);
    linhas(*q);
    q->ParamByName("MENSAGEM").SetAsString(mensagem);
    q->ParamByName("JUSTIFICATIVA").SetAsString(Justificativa);
    // Same order as the array built in gerarTitulo: Pix[0] is bound to COPIA_COLA and Pix[4] to
    // CHAVE_PIX. The insert and the update below share these names.
    const char* nomesPix[] = {"COPIA_COLA", "ID_LOCATION", "LOCATION", "ID_TX", "CHAVE_PIX"};
    for (int i = 0; i < 5; ++i)
        q->ParamByName(nomesPix[i]).SetAsString(Pix[i]);
    q->ExecSQL();
    // The title receives the same digitable line and PIX data as the slip, inside the same
    // transaction, so neither can be committed without the other.
    auto u = NewQuery({kSqlAtualizaTitulo});
    u->ParamByName("LINHA").SetAsString(LinhaDigitavel);
    for (int i = 0; i < 5; ++i)
        u->ParamByName(nomesPix[i]).SetAsString(Pix[i]);
    u->ParamByName("TITULO").SetAsFloat(Titulo);
    u->ExecSQL();
    transacao.Commit();
    return true;
}

// Writes the stored slip into the private folder and returns its path. An empty result means there
// is none or it could not be written; callers treat both alike.
std::string TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
    auto q = NewQuery({kSqlBoletoGravado});
    q->ParamByName("TITULO").SetAsFloat(SequencialTitulo);
    q->Open();
    if (q->Eof())
        return {};
    try {
        std::string nome = rtl::Trim(q->FieldByName("NOME_ARQUIVO")->AsString());
        const std::string pasta = rtl::PrivateTempFolder();
        std::string caminho;
        // The stored name is data: a name that would leave the folder is replaced by the fallback one.
        try {
            caminho =
                CaminhoDentroDaPasta(pasta, nome.empty() ? NomeArquivoBoletoPadrao(SequencialTitulo) : nome);
        } catch (const rtl::Exception&) {
            caminho = CaminhoDentroDaPasta(pasta, NomeArquivoBoletoPadrao(SequencialTitulo));
        }
        // The folder and the bare name are passed separately, so the checked path is cut back to
        // its file name. Callers get the path this function returns.
        return rtl::WriteFileInFolder(pasta, rtl::ExtractFileName(caminho),
                                      q->FieldByName("BOLETO_IMPRESSO")->AsString());
    } catch (const std::exception& e) {
        // The run goes on as without a stored slip, but the person learns which title failed.
        const std::string aviso = formatar(TB::kErroBoletoGravado, textoTitulo(SequencialTitulo), e.what());
        const auto g = GerenciadoresBoleto();
        if (g[0] || g[1])
            avisarGerenciador(aviso);
        else
            MessageDlg(aviso, mtWarning, {mbOK});
        return {};
    }
}

// False covers a missing slip, a failed load and a failed viewer or printer; standard exceptions
// do not leave this method.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
    try {
        const std::string caminho = carregarBoleto(SequencialTitulo);
        if (caminho.empty())
            return false;
        return Visualizar ? AbreArquivo(caminho) : ImprimeArquivo(caminho);
    } catch (const std::exception&) {
        return false;
    }
}

// Merges the files into one PDF and opens or prints it. An empty list throws on the
// receivable-title screen and is only a message elsewhere, where it still counts as success.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const rtl::TStrings& Boletos) {
    try {
        auto q = NewQuery({kSqlModoEmissao});
        q->Open();
        const bool mostrar = !q->Eof() && q->Fields()[0]->AsString() == "V";
        if (Boletos.Count() == 0) {
            if (ImpressaoBoletoPelaTelaTituloReceber)
                throw rtl::Exception(TB::kNenhumBoleto);
            MessageDlg(TB::kNenhumBoleto, mtInformation, {mbOK});
            return true;
        }
        std::string juntado;
        JuntaPDFs(Boletos, "Merge.pdf", juntado);
        // The configured mode "V" or Imprimir 0 is enough to show the file; it goes to the printer
        // only when neither applies.
        if (mostrar || Imprimir == 0)
            AbreArquivo(juntado);
        else
            ImprimeArquivo(juntado);
        return true;
    } catch (const std::exception& e) {
        // The exception thrown above for an empty list lands in this handler too. It is recognized
        // by its text and passed on, while other failures become false.
        if (ImpressaoBoletoPelaTelaTituloReceber && std::string(e.what()) == TB::kNenhumBoleto)
            throw;
        return false;
    }
}

// Shows the bills in the preview form, or returns false without opening it when the query is
// empty.
bool TF_eDocImpressaoBoleto::ImprimeDuplicatas() {
    Q_Duplicata->Close();
    Q_Duplicata->Open();
    if (Q_Duplicata->IsEmpty())
        return false;
    // One logo for both copies of every bill.
    const auto logo = LogotipoEmpresa();
    // Both images are assigned even without a logo, so an earlier picture is replaced by an empty
    // one.
    for (report::TQRImage* imagem : {ppLogo1, ppLogo2})
        imagem->Picture = logo ? *logo : std::string();
    ppRpDuplicata->DeviceType = "Screen";
    TF_Preview* preview = vcl::NewForm<TF_Preview>(this);
    rtl::ScopeExit libera([preview] { preview->Free(); });
    preview->Execute(ppRpDuplicata);
    return true;
}

// An empty path tells the other overload to load the stored slip for the attachment.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, "", Enviar);
}

// Builds and sends the slip's e-mail. True also means there was nothing to do: sending not asked
// for, no row for the company's slip e-mail, or no notification parameters. With a manager
// present, a missing sender or recipient gives false.
bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho,
                                                         bool Enviar) {
    if (!Enviar)
        return true;
    {
        auto q = NewQuery({kSqlEmailBoletoEmpresa});
        q->ParamByName("sequencial_titulo_receber").SetAsFloat(SequencialTitulo);
        q->Open();
        if (q->Eof())
            return true;
    }
    qryDadosEmail->Close();
    qryDadosEmail->ParamByName("sequencial_titulo_receber").SetAsFloat(SequencialTitulo);
    qryDadosEmail->Open();
    // The same condition is told where the person will see it: in a manager's log, as an exception
    // on the receivable-title screen, or in a dialog. Apart from the exception it does not fail
    // the run.
    if (qryDadosEmail->Eof()) {
        const auto g = GerenciadoresBoleto();
        if (g[0] || g[1]) {
            avisarGerenciador(TB::kSemParametrosNotificacao);
        } else if (ImpressaoBoletoPelaTelaTituloReceber) {
            throw rtl::Exception(TB::kAtencaoSemParametrosNotificacao);
        } else {
            MessageDlg(TB::kAtencaoSemParametrosNotificacao, mtWarning, {mbOK});
        }
        return true;
    }
    const auto campo = [&](const char* nome) { return qryDadosEmail->FieldByName(nome)->Value(); };
    std::string destinatarios;
    qryEntidade->Close();
    qryEntidade->ParamByName("ID_ENTIDADE").SetValue(campo("ID_ENTIDADE"));
    qryEntidade->Open();
    // Addresses are joined with a semicolon only between them, so two entries "a" and "b" give
    // "a;b" and none gives an empty string.
    for (; !qryEntidade->Eof(); qryEntidade->Next())
        destinatarios += (destinatarios.empty() ? "" : ";") + qryEntidade->Fields()[0]->AsString();
    qryEntidade->Close();
    const std::string remetente =
        campo("REMETENTE_DEFAULT").IsNull() ? std::string() : campo("REMETENTE_DEFAULT").AsString();

    // Both objects are held by unique_ptr so that the returns below release them; n changes hands
    // only when it is put into the list to send.
    auto notify = std::make_unique<TF_Notify>(this);
    auto n = std::make_unique<TNotificacoes>();
    n->chave = Variant(textoTitulo(SequencialTitulo));
    n->tabela = Variant("DURNA_FIN.TITULO_RECEBER");
    n->remetente = campo("REMETENTE_DEFAULT");
    n->destinatario = Variant(destinatarios);
    n->assunto = campo("ASSUNTO");
    n->mensagem = campo("MENSAGEM");
    n->nome = campo("RAZAO_SOCIAL");
    n->codigoEmpresa = campo("CODIGO_EMPRESA");
    n->idProcesso = campo("ID_PROCESSO_NOTIFICACAO");
    n->Entidade->idEntidade = campo("ID_ENTIDADE");
    // For these tags the column has the same name as the tag. The client's name is added
    // separately because its column is called RAZAO_SOCIAL.
    for (const char* tag : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP",
                            "EMPRESA_UF", "EMPRESA_CIDADE", "CLIENTE_CNPJ"})
        n->Entidade->adicionarTag(Variant("<" + std::string(tag) + ">"), campo(tag));
    n->Entidade->adicionarTag(Variant("<CLIENTE_RAZAO_SOCIAL>"), campo("RAZAO_SOCIAL"));
    for (const char* tag :
         {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
          "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
          "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        n->Entidade->adicionarTag(Variant(tag), Variant(""));
    n->Entidade->adicionarTag(
        Variant("<TITULO_DATA_VENCIMENTO>"),
        Variant(campo("DATA_VENCIMENTO").IsNull() ? std::string() : campo("DATA_VENCIMENTO").AsString()));
    n->Entidade->adicionarTag(
        Variant("<TITULO_NUMERO_NOTA>"),
        Variant(campo("NOTA_SAIDA").IsNull() ? std::string() : campo("NOTA_SAIDA").AsString()));
    const std::string pdf = Caminho.empty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!pdf.empty()) {
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = nomeArquivo(pdf);
        anexo->caminhoArquivo = pdf;
        anexo->tamanhoArquivo = notify->getTamanhoArquivoFormatado(pdf);
        n->Entidade->adicionarTag(Variant("<LISTA_ANEXO>"), Variant(anexo->nomeArquivo));
        // The name is copied first because the order in which arguments are evaluated is not
        // fixed: release() could empty anexo before its name was read.
        const std::string nome = anexo->nomeArquivo;
        n->ListaAnexos->AddObject(nome, anexo.release());
    }
    if (!rtl::Trim(destinatarios).empty() && !rtl::Trim(remetente).empty()) {
        rtl::TStringList lista;
        // The list takes over the notification and frees it when it goes out of scope, which makes
        // the release() below correct.
        lista.OwnsObjects = true;
        lista.AddObject(textoTitulo(SequencialTitulo), n.release());
        return notify->notificar(lista);
    }
    const auto g = GerenciadoresBoleto();
    // Every title without its addresses is named, not only the run's first.
    if (!g[0] && !g[1])
        return true;
    auto nota = NewQuery({kSqlNotaDoTitulo});
    nota->ParamByName("TITULO").SetAsFloat(SequencialTitulo);
    nota->Open();
    const std::string numero = nota->Eof() ? "" : nota->Fields()[0]->AsString();
    const std::string serie = nota->Eof() ? "" : nota->Fields()[1]->AsString();
    // Both tests run, so a title lacking sender and recipient gets two log lines, each with its
    // invoice number and series.
    if (rtl::Trim(remetente).empty())
        avisarGerenciador(TB::kSemRemetente + numero + TB::kSerie + serie);
    if (rtl::Trim(destinatarios).empty())
        avisarGerenciador(TB::kSemDestinatario + numero + TB::kSerie + serie);
    return false;
}

// Registers the factory through which the rest of the program gets this form as IImpressaoBoleto;
// it has to run before the interface is first requested.
void RegistraImpressaoBoleto() {
    RegistrarImpressaoBoleto([](rtl::TComponent* AOwner) {
        return vcl::TInterfaceRef<IImpressaoBoleto>(new TF_eDocImpressaoBoleto(AOwner));
    });
}
