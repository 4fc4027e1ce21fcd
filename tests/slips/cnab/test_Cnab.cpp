// Remittance and return files: the component, the layouts of banks 104, 341 and 653, the code tables, the
// report and the faults the files must not hide.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "slips/cnab/Cnab104.h"
#include "slips/cnab/CnabItau.h"
#include "slips/cnab/CnabLayout.h"
#include "slips/cnab/RelatorioImpresso.h"
#include "slips/gbRegrasBanco.h"
#include "slips/output/U_BoletosDemo.h"

namespace fs = std::filesystem;

namespace {

// A bank with a name and no files.
class TgbBanco996 : public TgbRegrasBanco {
public:
    // Has to be the name under which the suite registers the class. Bank 996 is then known to the
    // component but offers neither remittance nor return, unlike bank 555, which has no class at
    // all.
    std::string ClassName() const override { return "TgbBanco996"; }
    std::string GetNomeBanco() { return "Banco sem arquivos"; }
    std::string CalcularDigitoNossoNumero(const TgbTitulo*) { return "0"; }
    std::string GetCampoLivreCodigoBarra(const TgbTitulo*) { return std::string(25, '0'); }
};

// Binary mode keeps CR LF and the single bytes as they are on disk. A file that cannot be opened
// reads as an empty string.
std::string ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so the file is written out and closed when the statement ends and can
// be read straight after. Existing content is replaced.
void gravar(const fs::path& p, const std::string& dados) {
    std::ofstream(p, std::ios::binary) << dados;
}

// Turns a refusal into text that can be compared. When the call goes through, "(no error)" comes
// back, so a refusal that fails to happen shows up as a wrong message. Exceptions of other kinds
// pass on to the test framework.
std::string mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::Exception& e) {
        return e.Message;
    }
    return "(no error)";
}

// Characters p to p + n - 1 (from 1) of a line.
std::string em(const std::string& linha, int p, int n) {
    // Counting from 1 lets the tests use the positions of the bank layouts directly. A line that
    // ends early gives a shorter text, and one that ends before p - 1 makes substr throw.
    return linha.substr(static_cast<size_t>(p - 1), static_cast<size_t>(n));
}

// A record of blanks with texts at their positions.
std::string registro(int tamanho, std::initializer_list<std::pair<int, std::string>> campos) {
    // The texts are laid over the blanks in the order given. The record keeps its length only
    // while every text ends inside it: "000003" at 395 just fits, since it fills positions 395 to
    // 400 of 400.
    std::string l(static_cast<size_t>(tamanho), ' ');
    for (const auto& [p, t] : campos)
        l.replace(static_cast<size_t>(p - 1), t.size(), t);
    return l;
}

// The last line gets its CR LF too, and an empty string in the list becomes an empty line of the
// file.
std::string arquivo(const std::vector<std::string>& linhas) {
    std::string s;
    for (const auto& l : linhas)
        s += l + "\r\n";
    return s;
}

class CnabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The bank classes must be registered before a test asks the component for a bank, and
        // once for the whole suite is enough.
        RegisterSlips();
        // Registered by address, so the object has to outlive this function. That is why it is
        // static.
        static rtl::TMetaClass so("TgbBanco996", nullptr, [] { return std::make_unique<TgbBanco996>(); });
        rtl::RegisterClass(&so);
    }
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folder.
        pasta_ = fs::temp_directory_path() / ("cnab-" + std::to_string(::getpid()));
        fs::create_directories(pasta_);
        cobranca_.NomeArquivo = (pasta_ / "arquivo.txt").string();
        // Date, time and file number are written into the headers. Fixed values make the output
        // repeatable, which the byte-for-byte comparisons depend on.
        cobranca_.DataArquivo = rtl::EncodeDateTime(2026, 12, 16, 8, 30, 15, 0);
        cobranca_.NumeroArquivo = 7;
    }
    // Removes whatever a test left in the folder, and runs even after a failed ASSERT has ended
    // the test early.
    void TearDown() override { fs::remove_all(pasta_); }

    // The demo numbers start at 1 on each call while the collection counts from 0. titulo(1) after
    // adicionar("104", 2) is therefore number 10000002, but a title added by a second call is
    // 10000001 again.
    void adicionar(const std::string& banco, int n = 1) {
        for (int i = 1; i <= n; ++i)
            cobranca_.Titulos()->Add(BoletoDemo(banco, i).get());
    }
    TgbTitulo& titulo(int i) { return *cobranca_.Titulos()->GetItem(i); }
    // The lines of the written file, which must end every line with CR LF.
    std::vector<std::string> linhas() {
        const std::string dados = ler(cobranca_.NomeArquivo);
        std::vector<std::string> r;
        size_t i = 0;
        // After the last CR LF the index equals the size, so no empty line is added at the end.
        while (i < dados.size()) {
            const size_t f = dados.find("\r\n", i);
            EXPECT_NE(f, std::string::npos) << "a line without CR LF";
            // Without this break the loop would not end: adding 2 to npos wraps round to 1, and
            // the search would begin again near the start. EXPECT is used because ASSERT cannot
            // leave a function that returns a value.
            if (f == std::string::npos)
                break;
            r.push_back(dados.substr(i, f - i));
            i = f + 2;
        }
        return r;
    }
    void comparar(const std::string& esperado) {
        const fs::path e = fs::path(NOTAS_EXPECTED_DIR) / esperado;
        // With the variable set, even to nothing, the fresh output replaces the expected file and
        // no comparison takes place. A run in that mode proves nothing about the bytes; the new
        // files have to be looked at.
        if (std::getenv("NOTAS_REBASELINE")) {
            fs::copy_file(cobranca_.NomeArquivo, e, fs::copy_options::overwrite_existing);
            return;
        }
        EXPECT_EQ(ler(cobranca_.NomeArquivo), ler(e)) << esperado;
    }
    // Writes over the file that NomeArquivo currently names and reads it back, so a remittance
    // generated earlier under the same name is gone afterwards.
    bool lerRetorno(const std::string& dados) {
        gravar(cobranca_.NomeArquivo, dados);
        return cobranca_.LerRetorno();
    }

    fs::path pasta_;
    TgbCobranca cobranca_{nullptr};
};

// --- remittances -----------------------------------------------------------------------------------

// Two titles with every optional part: discount with a date, interest from a date, protest, write-off,
// IOF, abatement, the bank printing the slip.
void variar(TgbTitulo& t) {
    // The dates are chosen around a due date of 15/01/2026: the discount ends five days before it,
    // interest starts one day after it, protest follows ten days after it and write-off 59 days
    // after it.
    t.ValorDesconto = 10;
    t.DataDesconto = rtl::EncodeDate(2026, 1, 10);
    t.DataMoraJuros = rtl::EncodeDate(2026, 1, 16);
    t.DataProtesto = rtl::EncodeDate(2026, 1, 25);
    t.DataBaixa = rtl::EncodeDate(2026, 3, 15);
    t.ValorIOF = 1.25;
    t.ValorAbatimento = 3;
    t.EmissaoBoleto = ebBancoEmite;
    t.AceiteDocumento = adSim;
    t.SeuNumero = "SN-2";
    t.Sacado->TipoInscricao = tiPessoaJuridica;
    t.Sacado->NumeroCPFCGC = "11444777000161";
    t.Sacado->Endereco->CEP = "86010";
    t.Instrucoes()->Add("Cobrar juros após o vencimento.");
}

TEST_F(CnabTest, Cnab240OfBank104IsWrittenByteForByte) {
    adicionar("104", 2);
    variar(titulo(1));
    titulo(0).SeuNumero = "SN-1";
    cobranca_.LayoutArquivo = laCNAB240;
    cobranca_.TipoMovimento = tmRemessaTeste;
    ASSERT_TRUE(cobranca_.GerarRemessa());
    // Generating keeps a test remittance as it is. A mode that belongs to returns is changed
    // instead, as the next test shows.
    EXPECT_EQ(cobranca_.TipoMovimento, tmRemessaTeste);
    comparar("remessa-104-240.rem");
    const auto l = linhas();
    // File header, batch header, segments P and Q for each of the two titles, batch trailer and
    // file trailer: 2 + 4 + 2 = 8.
    ASSERT_EQ(l.size(), 8u);
    for (const auto& x : l)
        EXPECT_EQ(x.size(), 240u);
    EXPECT_EQ(em(l[0], 192, 13), "REMESSA-TESTE");
    EXPECT_EQ(em(l[0], 144, 14), "16122026083015");
    // Five digits number the segment within its batch and the letter names it. The numbers run on
    // across titles, so the Q of the second title is 00004.
    EXPECT_EQ(em(l[2], 9, 6), "00001P");
    EXPECT_EQ(em(l[3], 9, 6), "00002Q");
    EXPECT_EQ(em(l[5], 9, 6), "00004Q");
    // The batch trailer counts itself and the batch header along with the four segments, hence 6.
    // The file trailer below gives one batch and all eight records.
    EXPECT_EQ(em(l[6], 18, 6), "000006");
    EXPECT_EQ(em(l[7], 18, 12), "000001000008");
    // Interest without a date, and none, discount, protest and write-off days.
    EXPECT_EQ(em(l[2], 118, 24), "100000000000000000000050");
    EXPECT_EQ(em(l[2], 142, 24), "0" + std::string(23, '0'));
    // Protest code and two digits of days, then write-off code and three digits of days. Without
    // those dates the codes are 3 and 2 and the days are zero.
    EXPECT_EQ(em(l[2], 221, 7), "3002000");
    EXPECT_EQ(em(l[4], 118, 24), "116012026000000000000050");
    // The discount of 10 is written in cents as 000000000001000, after the code 1 and the last day
    // on which it applies.
    EXPECT_EQ(em(l[4], 142, 24), "110012026000000000001000");
    // Code 1 with 10 days, from 15 to 25 January, then code 1 with 059 days, from 15 January to 15
    // March (16 + 28 + 15).
    EXPECT_EQ(em(l[4], 221, 7), "1101059");
    EXPECT_EQ(em(l[4], 61, 2), "11");
    // The five digits of the postal code are filled up with zeros on the right to make eight.
    EXPECT_EQ(em(l[5], 129, 8), "86010000");
    // The first digit tells a company (2) from a person. The 14 digits of the number then get a
    // leading zero to fill 15 places.
    EXPECT_EQ(em(l[5], 18, 16), "2011444777000161");
}

TEST_F(CnabTest, Cnab240WithoutTestMarkAndWithoutInterest) {
    adicionar("104");
    // A value of zero gives code 4 with zeros behind it. The test above shows that a value without
    // a date still gives code 1.
    titulo(0).ValorMoraJuros = 0;
    cobranca_.LayoutArquivo = laCNAB240;
    // A return mode is a leftover from reading. Generating turns it into a plain remittance, so
    // the test mark at position 192 has to stay blank even though the leftover mode was a test
    // one.
    cobranca_.TipoMovimento = tmRetornoTeste;
    ASSERT_TRUE(cobranca_.GerarRemessa());
    EXPECT_EQ(cobranca_.TipoMovimento, tmRemessa);
    const auto l = linhas();
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(em(l[0], 192, 20), std::string(20, ' '));
    EXPECT_EQ(em(l[2], 118, 24), "4" + std::string(23, '0'));
    // One title gives two segments, which makes 4 records in the batch with its header and
    // trailer, and 6 in the file.
    EXPECT_EQ(em(l[4], 18, 6), "000004");
    EXPECT_EQ(em(l[5], 24, 6), "000006");
}

TEST_F(CnabTest, Cnab400OfBank104IsWrittenByteForByte) {
    adicionar("104", 2);
    variar(titulo(1));
    // No layout is chosen here, so this also fixes that a new component writes the 400-column
    // form.
    ASSERT_TRUE(cobranca_.GerarRemessa());
    comparar("remessa-104-400.rem");
    const auto l = linhas();
    // This layout has no batches and takes one detail line per title: header, two details and
    // trailer.
    ASSERT_EQ(l.size(), 4u);
    for (const auto& x : l)
        EXPECT_EQ(x.size(), 400u);
    EXPECT_EQ(em(l[0], 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(em(l[0], 95, 6), "161226");
    // The file number 7 fills positions 390 to 394 and the record number follows in 395 to 400.
    // Record numbers run through the whole file, so the trailer carries 000004.
    EXPECT_EQ(em(l[0], 390, 11), "00007000001");
    EXPECT_EQ(em(l[1], 109, 2), "01");
    // The instructions are put in capitals without accents and cut after 30 characters. The line
    // that variar appended comes after the title's own text and falls outside the field.
    EXPECT_EQ(em(l[2], 77, 30), "NAO RECEBER APOS 30 DIAS DO VE");
    EXPECT_EQ(em(l[1], 395, 6), "000002");
    EXPECT_EQ(em(l[3], 1, 1) + em(l[3], 395, 6), "9000004");
}

TEST_F(CnabTest, Cnab400DetailCarriesTheCommandOfItsOccurrence) {
    adicionar("104", 3);
    titulo(1).TipoOcorrencia = toRemessaBaixar;
    titulo(2).Instrucoes()->Clear();
    titulo(2).Instrucoes()->Add("Linha um");
    titulo(2).Instrucoes()->Add("Linha dois");
    ASSERT_TRUE(cobranca_.GerarRemessa());
    const auto l = linhas();
    EXPECT_EQ(em(l[1], 109, 2), "01");
    EXPECT_EQ(em(l[2], 109, 2), "02");
    // Two blanks join the instruction lines: 8 + 2 + 10 characters, then ten blanks up to the
    // field's 30.
    EXPECT_EQ(em(l[3], 77, 30), "LINHA UM  LINHA DOIS          ");
    // Granting a discount has a code in the 240-column layout (07) but none in this one, so the
    // same title is refused here. The message ends blank because the title has no number of its
    // own.
    titulo(1).TipoOcorrencia = toRemessaConcederDesconto;
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "Ocorrência inválida em remessa - Nosso número: 10000002 / Seu número: ");
}

TEST_F(CnabTest, MovementCodesOfCnab240) {
    const std::pair<TTipoOcorrencia, const char*> codigos[] = {
        {toRemessaRegistrar, "01"},
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaConcederDesconto, "07"},
        {toRemessaCancelarDesconto, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "10"},
        {toRemessaAlterarNomeEnderecoSacado, "31"},
    };
    adicionar("104");
    cobranca_.LayoutArquivo = laCNAB240;
    for (const auto& [tipo, codigo] : codigos) {
        titulo(0).TipoOcorrencia = tipo;
        ASSERT_TRUE(cobranca_.GerarRemessa());
        const auto l = linhas();
        // The code stands in segment P and again in segment Q. Both have to follow the title, or
        // the two halves of one command would disagree.
        EXPECT_EQ(em(l[2], 16, 2), codigo);
        EXPECT_EQ(em(l[3], 16, 2), codigo);
    }
    // 31 belongs to one command only, so the bank cannot take a waiver of interest for a change of address.
    for (TTipoOcorrencia t : {toRemessaDispensarJuros, toRemessaDebitarEmConta, toRemessaOutrasOcorrencias}) {
        titulo(0).TipoOcorrencia = t;
        EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
                  "Ocorrência inválida em remessa - Nosso número: 10000001 / Seu número: ");
    }
}

TEST_F(CnabTest, Cnab400OfBanks341And653) {
    adicionar("341", 2);
    variar(titulo(1));
    titulo(1).EspecieDocumento = edFatura;
    titulo(1).NumeroDocumento = "NF1002";
    ASSERT_TRUE(cobranca_.GerarRemessa());
    comparar("remessa-341-400.rem");
    const auto l = linhas();
    // The record numbers are checked on all four lines because this bank's file is written by its
    // own code, separate from that of bank 104.
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(em(l[0], 80, 15), "BANCO ITAU S.A.");
    EXPECT_EQ(em(l[0], 395, 6), "000001");
    EXPECT_EQ(em(l[1], 395, 6), "000002");
    EXPECT_EQ(em(l[2], 395, 6), "000003");
    EXPECT_EQ(em(l[3], 395, 6), "000004");
    // The first title has no discount date and the field holds zeros, not blanks. The second one
    // carries 10/01/2026 as 100126.
    EXPECT_EQ(em(l[1], 174, 6), "000000");
    EXPECT_EQ(em(l[1], 148, 2), "01");
    EXPECT_EQ(em(l[2], 148, 2), "99");
    EXPECT_EQ(em(l[2], 150, 1), "A");
    // The postal code is filled up on the right here as well, at this layout's own position.
    EXPECT_EQ(em(l[2], 327, 8), "86010000");
    EXPECT_EQ(em(l[2], 174, 6), "100126");

    cobranca_.Titulos()->Clear();
    // The first title decides the bank of the file. The title of bank 341 that follows is the one
    // refused, and the message names 653.
    adicionar("653");
    adicionar("341");
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "Titulo não pertence ao banco 653 - Banco Indusval S. A. - Voiter");
    cobranca_.Titulos()->Clear();
    adicionar("653");
    titulo(0).TipoOcorrencia = toRemessaConcederDesconto;
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "Ocorrência inválida em remessa - Nosso número: 10000001 / Seu número: ");
    const std::pair<TTipoOcorrencia, const char*> codigos[] = {
        {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
        {toRemessaDispensarJuros, "47"},
    };
    // Each pass writes the file anew, so linhas() has to be called again inside the loop. The bank
    // code in the header shows that 653 goes through the shared layout under its own number.
    for (const auto& [tipo, codigo] : codigos) {
        titulo(0).TipoOcorrencia = tipo;
        ASSERT_TRUE(cobranca_.GerarRemessa());
        EXPECT_EQ(em(linhas()[1], 109, 2), codigo);
        EXPECT_EQ(em(linhas()[0], 77, 3), "653");
    }
}

TEST_F(CnabTest, WrongBankOfATitle) {
    adicionar("104");
    adicionar("341");
    cobranca_.LayoutArquivo = laCNAB240;
    // The number in the message is that of the second title. It reads 10000001 because each call
    // of adicionar starts its count again.
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "O título (Nosso Número: 10000001) não pertence ao banco 104 (Caixa Econ. Federal)");
    cobranca_.LayoutArquivo = laCNAB400;
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "Titulo não pertence ao banco 104 - Caixa Econ. Federal");
    // An undecided layout is answered with false and no exception, so a caller has to look at the
    // result as well. The check after it covers all three attempts: none of them left a file.
    cobranca_.LayoutArquivo = laOutro;
    EXPECT_FALSE(cobranca_.GerarRemessa());
    EXPECT_FALSE(fs::exists(cobranca_.NomeArquivo));
}

// What does not fit its field is refused with the title named, and the file on disk is left as it was.
// A remittance replaces the file under its name whole: links planted under that name or beside it are
// replaced, never written through, and the file is its owner's only.
TEST_F(CnabTest, ARemittanceIsNotWrittenThroughPlantedLinks) {
    adicionar("104", 2);
    const fs::path alvo = pasta_ / "alvo";
    gravar(alvo, "intocado");
    // Both links lead to alvo, so a write that followed either of them would change its content.
    for (const std::string& nome : {cobranca_.NomeArquivo, cobranca_.NomeArquivo + ".tmp"})
        fs::create_symlink(alvo, nome);
    ASSERT_TRUE(cobranca_.GerarRemessa());
    // Reads the target by its own name. Going through the old link name would read the new
    // remittance instead.
    EXPECT_EQ(ler(alvo), "intocado");
    // Has to hold for the permission check to mean anything, because fs::status follows links and
    // would otherwise report on alvo.
    EXPECT_FALSE(fs::is_symlink(cobranca_.NomeArquivo));
    EXPECT_EQ(linhas().size(), 4u);
    EXPECT_EQ(fs::status(cobranca_.NomeArquivo).permissions() &
                  (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

// Cut by a file-size limit, a remittance fails with its message, the earlier file stays whole and nothing
// half-written is left in the folder.
TEST_F(CnabTest, ARemittanceCutByTheFileSizeLimitLeavesTheOldFileAndNothingElse) {
    adicionar("104", 2);
    gravar(cobranca_.NomeArquivo, "antigo");
    // The size limit and the ignored signal apply to a whole process, and a lowered hard limit
    // cannot simply be raised again. A child process keeps both away from the tests that follow.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // As the host runs: past the limit a write fails instead of the process being killed.
        ::signal(SIGXFSZ, SIG_IGN);
        // The remittance takes 4 lines of 402 bytes, 1608 in all, so the write breaks off partway
        // at byte 1000.
        const rlimit limite{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // A failed assertion in the child would not reach the parent's results, so the outcome
        // travels as the exit status. Leaving through _exit also skips the child's TearDown, which
        // would delete the folder the parent still has to inspect.
        const std::string m = mensagem([&] { cobranca_.GerarRemessa(); });
        ::_exit(m == "Não foi possível gravar o arquivo " + cobranca_.NomeArquivo ? 0 : 1);
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    // A normal exit rules out that the signal killed the child, and status 0 means that the
    // message was the expected one.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    EXPECT_EQ(ler(cobranca_.NomeArquivo), "antigo");
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta_))
        nomes.push_back(e.path().filename().string());
    // A work file left over from the broken write would appear here as a second name.
    EXPECT_EQ(nomes, std::vector<std::string>{"arquivo.txt"});
}

TEST_F(CnabTest, ValuesThatDoNotFitAreRefused) {
    gravar(cobranca_.NomeArquivo, "antigo");
    adicionar("104");
    titulo(0).SeuNumero = "SN-1";
    cobranca_.LayoutArquivo = laCNAB240;
    // The days of protest have two places in the record, so 100 is the first number that does not
    // fit.
    titulo(0).DataProtesto = titulo(0).DataVencimento + 100;
    EXPECT_EQ(
        mensagem([&] { cobranca_.GerarRemessa(); }),
        "O prazo de protesto de 100 dias do título (Nosso número: 10000001 / Seu número: SN-1) passa de 99 "
        "dias");
    // 99 has to pass: the next message is about the write-off, which shows that the limit itself
    // is still allowed. Write-off has three places and fails from 1000.
    titulo(0).DataProtesto = titulo(0).DataVencimento + 99;
    titulo(0).DataBaixa = titulo(0).DataVencimento + 1000;
    EXPECT_EQ(
        mensagem([&] { cobranca_.GerarRemessa(); }),
        "O prazo de baixa de 1000 dias do título (Nosso número: 10000001 / Seu número: SN-1) passa de 999 "
        "dias");
    // Zero stands for "no date" and takes the write-off out of the way, so that the amount is the
    // next thing to be refused.
    titulo(0).DataBaixa = 0;
    // The units are ten-thousandths, so this is 10.000.000.000.000,00. In cents it needs 16
    // digits, one more than positions 86 to 100 hold.
    titulo(0).ValorDocumento = rtl::Currency::FromUnits(1000000000000000LL * 100);
    EXPECT_EQ(
        mensagem([&] { cobranca_.GerarRemessa(); }),
        "O valor 10.000.000.000.000,00 do título (Nosso número: 10000001 / Seu número: SN-1) não cabe nas "
        "posições 86 a 100 do registro segmento P");
    cobranca_.Titulos()->Clear();
    adicionar("341");
    // In cents this is a 1 with thirteen zeros, 14 digits for a field of 13.
    titulo(0).ValorDocumento = 100000000000.00;
    EXPECT_EQ(
        mensagem([&] { cobranca_.GerarRemessa(); }),
        "O valor 100.000.000.000,00 do título (Nosso número: 10000001 / Seu número: ) não cabe nas posições "
        "127 a 139 do registro detalhe");
    // A minus sign has no place in the field, so a negative amount is turned away with the same
    // kind of message.
    titulo(0).ValorDocumento = -1;
    EXPECT_NE(mensagem([&] { cobranca_.GerarRemessa(); }).find("não cabe"), std::string::npos);
    // One check for all the refusals above: the values are examined before the old file is
    // replaced.
    EXPECT_EQ(ler(cobranca_.NomeArquivo), "antigo");
}

TEST_F(CnabTest, ComponentChecksBeforeTheBank) {
    // The checks are met in order: a collection with titles, then a bank the component knows, then
    // a bank that can write remittances. Each step below gets one check further than the one
    // before.
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    adicionar("555");
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "Processamento de arquivos remessa / retorno para o banco 555 não está disponível");
    cobranca_.Titulos()->Clear();
    adicionar("996");
    EXPECT_EQ(mensagem([&] { cobranca_.GerarRemessa(); }),
              "A geração de arquivo remessa para o banco 996 não está disponível");
    EXPECT_FALSE(fs::exists(cobranca_.NomeArquivo));

    cobranca_.NomeArquivo = (pasta_ / "falta.ret").string();
    EXPECT_EQ(mensagem([&] { cobranca_.LerRetorno(); }),
              "O arquivo " + cobranca_.NomeArquivo + " não foi localizado");
    cobranca_.NomeArquivo = (pasta_ / "retorno.ret").string();
    // Two records of zeros are answered with false and no message. The faulty headers below, in
    // files of three lines, raise an exception instead.
    EXPECT_FALSE(lerRetorno(arquivo({std::string(400, '0'), std::string(400, '0')})));
    // The messages begin with the file name, so it is kept under a short name for the comparisons.
    const std::string n = cobranca_.NomeArquivo;
    EXPECT_EQ(mensagem([&] {
                  // A first line of 401 characters matches neither record length, and the
                  // component is left with laOutro rather than with the layout of an earlier file.
                  lerRetorno(arquivo({std::string(401, ' '), "", ""}));
              }),
              n + " não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400");
    EXPECT_EQ(cobranca_.LayoutArquivo, laOutro);
    EXPECT_EQ(mensagem([&] {
                  lerRetorno(arquivo({registro(400, {{1, "01REMESSA01COBRANCA"}}), "", ""}));
              }),
              n + " não é um arquivo de retorno de cobrança com layout CNAB400");
    EXPECT_EQ(mensagem([&] {
                  // A 1 at position 143 marks a remittance; the headers that are accepted as
                  // returns carry a 2 there.
                  lerRetorno(arquivo({registro(240, {{143, "1"}}), "", ""}));
              }),
              n + " não é um arquivo de retorno de cobrança com layout CNAB240");
    EXPECT_EQ(mensagem([&] {
                  // The header itself is in order, so the refusal comes from bank 996, which is
                  // registered but cannot read returns.
                  lerRetorno(arquivo({registro(400, {{1, "02RETORNO01COBRANCA"}, {77, "996"}}), "", ""}));
              }),
              "O processamento de arquivo retorno do banco 996 não está disponível");
}

// --- returns ---------------------------------------------------------------------------------------

void compararRelatorio(const rtl::TStrings& relatorio, const std::string& esperado) {
    const fs::path e = fs::path(NOTAS_EXPECTED_DIR) / esperado;
    // The same switch as in comparar, but the text comes from memory, so it is written out instead
    // of copied.
    if (std::getenv("NOTAS_REBASELINE")) {
        gravar(e, relatorio.Text());
        return;
    }
    EXPECT_EQ(relatorio.Text(), ler(e)) << esperado;
}

// The report of a file read from the data folder, under the file's own name.
void compararRelatorio(TgbCobranca& cobranca, const std::string& esperado) {
    // The full path differs from machine to machine and would make the report differ with it.
    // After this the name no longer leads to the data file, so the file has to be read first.
    cobranca.NomeArquivo = fs::path(cobranca.NomeArquivo).filename().string();
    compararRelatorio(*cobranca.Relatorio(), esperado);
}

TEST_F(CnabTest, Cnab240ReturnOfBank104) {
    cobranca_.NomeArquivo = NOTAS_DATA_DIR "/retorno-104-240.ret";
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.LayoutArquivo, laCNAB240);
    EXPECT_EQ(cobranca_.TipoMovimento, tmRetorno);
    EXPECT_EQ(cobranca_.NumeroArquivo, 7);
    EXPECT_EQ(cobranca_.DataArquivo, rtl::EncodeDate(2026, 12, 16));
    ASSERT_EQ(cobranca_.Titulos()->Count(), 3);
    const TgbTitulo& t = titulo(0);
    EXPECT_EQ(t.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero, "0010000001");
    // Texts come back at full field width with their trailing blanks, and numbers kept as text
    // retain their leading zeros. Code that compares them has to trim or convert first.
    EXPECT_EQ(t.SeuNumero, "10000001   ");
    EXPECT_EQ(t.DataVencimento, rtl::EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento, rtl::Currency(1235.57));
    EXPECT_EQ(t.ValorDespesaCobranca, rtl::Currency(2.5));
    EXPECT_EQ(t.ValorMoraJuros, rtl::Currency(1.5));
    EXPECT_EQ(t.ValorOutrosCreditos, rtl::Currency(0.75));
    EXPECT_EQ(t.DataCredito, rtl::EncodeDate(2026, 1, 16));
    EXPECT_EQ(t.Sacado->Nome, "JOSÉ DA SILVA EXEMPLO");
    EXPECT_EQ(t.Sacado->TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t.Cedente->Nome, "COMERCIO DE GRAOS EXEMPLO LTDA");
    EXPECT_EQ(t.Cedente->TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t.Cedente->ContaBancaria->Banco->Codigo(), "104");
    EXPECT_EQ(t.Cedente->ContaBancaria->CodigoAgencia, "01234");
    // A segment Y after the T of the second title is passed over, and so is the U that follows it.
    EXPECT_EQ(titulo(1).TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(titulo(1).DataCredito, 0);
    EXPECT_EQ(titulo(2).TipoOcorrencia, toRetornoRegistroRecusado);
    // The reasons for a refusal stay as the bank sent them, two characters each in a field of ten.
    EXPECT_EQ(titulo(2).MotivoRejeicaoComando, "0A0B      ");
    compararRelatorio(cobranca_, "relatorio-104-240.txt");
}

TEST_F(CnabTest, Cnab400ReturnsOfBanks104And341) {
    cobranca_.NomeArquivo = NOTAS_DATA_DIR "/retorno-104-400.ret";
    ASSERT_TRUE(cobranca_.LerRetorno());
    EXPECT_EQ(cobranca_.LayoutArquivo, laCNAB400);
    ASSERT_EQ(cobranca_.Titulos()->Count(), 3);
    EXPECT_EQ(titulo(0).TipoOcorrencia, toRetornoLiquidado);
    // In this layout the field holds the three-digit occurrence code itself, which the table test
    // below checks for each code.
    EXPECT_EQ(titulo(0).MotivoRejeicaoComando, "021");
    EXPECT_EQ(titulo(0).Carteira, "09");
    EXPECT_EQ(titulo(0).DataCredito, rtl::EncodeDate(2026, 1, 16));
    EXPECT_EQ(titulo(1).DataCredito, 0);
    EXPECT_EQ(titulo(2).TipoOcorrencia, toRetornoRegistroRecusado);
    compararRelatorio(cobranca_, "relatorio-104-400.txt");

    cobranca_.NomeArquivo = NOTAS_DATA_DIR "/retorno-341-400.ret";
    // Reading again replaces the titles of the first file. The count is 3 and not 6.
    ASSERT_TRUE(cobranca_.LerRetorno());
    ASSERT_EQ(cobranca_.Titulos()->Count(), 3);
    EXPECT_EQ(cobranca_.NumeroArquivo, 7);
    EXPECT_EQ(titulo(0).TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(titulo(0).EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(titulo(1).EspecieDocumento, edOutros);
    EXPECT_EQ(titulo(2).EspecieDocumento, edNotaDebito);
    EXPECT_EQ(titulo(2).TipoOcorrencia, toRetornoOutrasOcorrencias);
    EXPECT_EQ(titulo(0).Cedente->CodigoCedente, "12345");
    EXPECT_EQ(titulo(0).Sacado->TipoInscricao, tiOutro);
    compararRelatorio(cobranca_, "relatorio-341-400.txt");
}

// One return line per code of a table, read back through the component.
struct TLido {
    int codigo;
    TTipoOcorrencia tipo;
};

TEST_F(CnabTest, EveryOccurrenceCodeIsRead) {
    // The file number is given at 390, where bank 104 writes it, and also at 109, where the header
    // for bank 341 carries it further down. One header can then serve all three banks.
    auto cabecalho400 = [](const char* banco) {
        return registro(400, {{1, "02RETORNO01COBRANCA"},
                              {77, banco},
                              {95, "161226"},
                              {109, "00001"},
                              {390, "00001"},
                              {395, "000001"}});
    };
    const std::string trailer400 = registro(400, {{1, "9"}, {395, "000003"}});
    // The amount fields are filled with zeros because blanks are not a number and would stop the
    // reading. The caller passes the position of the code, which differs by bank: 80 with three
    // digits for 104, 109 with two digits for 341 and 653.
    auto detalhe400 = [](int pCodigo, const std::string& codigo) {
        std::string l = registro(400, {{1, "1"}, {395, "000002"}});
        for (int p : {153, 176, 215, 228, 241, 267, 280})
            l.replace(static_cast<size_t>(p - 1), 13, std::string(13, '0'));
        // replace counts from 0, so this fills positions 294 to 301.
        l.replace(293, 8, "00000000");
        l.replace(static_cast<size_t>(pCodigo - 1), codigo.size(), codigo);
        return l;
    };
    // Several codes share one result. 0, 13 and 100 stand for codes the layout does not know,
    // which must still give a title with the "other" kind instead of failing.
    const std::vector<TLido> tabela104_400 = {
        {1, toRetornoRegistroConfirmado},
        {2, toRetornoBaixado},
        {23, toRetornoBaixado},
        {24, toRetornoBaixado},
        {3, toRetornoAbatimentoConcedido},
        {4, toRetornoAbatimentoCancelado},
        {5, toRetornoVencimentoAlterado},
        {6, toRetornoDadosAlterados},
        {7, toRetornoDadosAlterados},
        {8, toRetornoDadosAlterados},
        {9, toRetornoDadosAlterados},
        {10, toRetornoDadosAlterados},
        {11, toRetornoDadosAlterados},
        {12, toRetornoDadosAlterados},
        {30, toRetornoDadosAlterados},
        {20, toRetornoTituloEmSer},
        {21, toRetornoLiquidado},
        {22, toRetornoLiquidado},
        {25, toRetornoProtestado},
        {26, toRetornoEncaminhadoACartorio},
        {27, toRetornoProtestoSustado},
        {28, toRetornoProtestoOuSustacaoEstornado},
        {29, toRetornoProtestoOuSustacaoEstornado},
        {31, toRetornoDebitoTarifas},
        {32, toRetornoDebitoTarifas},
        {33, toRetornoBaixaOuLiquidacaoEstornada},
        {99, toRetornoRegistroRecusado},
        {0, toRetornoOutrasOcorrencias},
        {13, toRetornoOutrasOcorrencias},
        {100, toRetornoOutrasOcorrencias},
    };
    for (const auto& [codigo, tipo] : tabela104_400) {
        SCOPED_TRACE(codigo);
        const std::string c = rtl::Format("%.3d", codigo);
        ASSERT_TRUE(lerRetorno(arquivo({cabecalho400("104"), detalhe400(80, c), trailer400})));
        // Exactly one title per pass, although the same component reads file after file.
        ASSERT_EQ(cobranca_.Titulos()->Count(), 1);
        EXPECT_EQ(titulo(0).TipoOcorrencia, tipo);
        EXPECT_EQ(titulo(0).MotivoRejeicaoComando, c);
    }
    std::vector<TLido> tabelaItau = {
        {2, toRetornoRegistroConfirmado},
        {3, toRetornoRegistroRecusado},
        {6, toRetornoLiquidado},
        {8, toRetornoLiquidado},
        {9, toRetornoBaixado},
        {11, toRetornoTituloEmSer},
        {12, toRetornoAbatimentoConcedido},
        {13, toRetornoAbatimentoCancelado},
        {14, toRetornoVencimentoAlterado},
        {16, toRetornoComandoRecusado},
        {17, toRetornoComandoRecusado},
        {19, toRetornoRecebimentoInstrucaoProtestar},
        {20, toRetornoRecebimentoInstrucaoSustarProtesto},
        {23, toRetornoEncaminhadoACartorio},
        {32, toRetornoProtestado},
        {34, toRetornoDespesasProtesto},
        {45, toRetornoDespesasProtesto},
        {35, toRetornoDespesasSustacaoProtesto},
        {46, toRetornoDespesasSustacaoProtesto},
        {99, toRetornoOutrasOcorrencias},
        {1, toRetornoOutrasOcorrencias},
    };
    // These codes all mean charged fees, so they are added in one go instead of row by row.
    for (int c : {26, 27, 28, 29, 30, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 48, 51, 52, 53, 54, 55, 56})
        tabelaItau.push_back({c, toRetornoDebitoTarifas});
    // Both banks have to give the same results, since they share this table.
    for (const char* banco : {"341", "653"})
        for (const auto& [codigo, tipo] : tabelaItau) {
            SCOPED_TRACE(std::string(banco) + " " + std::to_string(codigo));
            ASSERT_TRUE(lerRetorno(
                arquivo({cabecalho400(banco), detalhe400(109, rtl::Format("%.2d", codigo)), trailer400})));
            ASSERT_EQ(cobranca_.Titulos()->Count(), 1);
            EXPECT_EQ(titulo(0).TipoOcorrencia, tipo);
        }
    // The codes are not those of the 400-column layout: 2 confirms a registration here, while in
    // the table for the same bank above it means written off.
    const std::vector<TLido> tabela104_240 = {
        {2, toRetornoRegistroConfirmado},
        {3, toRetornoRegistroRecusado},
        {30, toRetornoRegistroRecusado},
        {6, toRetornoLiquidado},
        {17, toRetornoLiquidado},
        {9, toRetornoBaixado},
        {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
        {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
        {19, toRetornoRecebimentoInstrucaoProtestar},
        {20, toRetornoRecebimentoInstrucaoSustarProtesto},
        {23, toRetornoEncaminhadoACartorio},
        {24, toRetornoRetiradoDeCartorio},
        {25, toRetornoProtestado},
        {26, toRetornoComandoRecusado},
        {27, toRetornoRecebimentoInstrucaoAlterarDados},
        {28, toRetornoDebitoTarifas},
        {36, toRetornoRecebimentoInstrucaoConcederDesconto},
        {37, toRetornoRecebimentoInstrucaoCancelarDesconto},
        {43, toRetornoProtestoOuSustacaoEstornado},
        {44, toRetornoBaixaOuLiquidacaoEstornada},
        {45, toRetornoDadosAlterados},
        {1, toRetornoOutrasOcorrencias},
        {99, toRetornoOutrasOcorrencias},
    };
    // The 2 at position 143 marks the file as a return. In the batch header, the T after the batch
    // number does the same for the batch.
    const std::string h240 = registro(240, {{1, "10400000"}, {143, "2"}});
    const std::string lote = registro(240, {{1, "10400011T01"}, {184, "00000001"}, {192, "16122026"}});
    for (const auto& [codigo, tipo] : tabela104_240) {
        SCOPED_TRACE(codigo);
        std::string t =
            registro(240, {{9, "00001"}, {14, "T"}, {16, rtl::Format("%.2d", codigo)}, {74, "15012026"}});
        // The due date fills positions 74 to 81, and the first amount follows at once in 82 to 96.
        // Blanks in either amount would be refused as not numeric.
        t.replace(81, 15, std::string(15, '0'));
        t.replace(198, 15, std::string(15, '0'));
        // The counts have to be true or the file is refused: three records in the batch with its
        // header and trailer, five in the file. A segment T without its U is enough to give a
        // title.
        ASSERT_TRUE(lerRetorno(arquivo({h240, lote, t, registro(240, {{8, "5"}, {18, "000003"}}),
                                        registro(240, {{8, "9"}, {18, "000001000005"}})})));
        ASSERT_EQ(cobranca_.Titulos()->Count(), 1);
        EXPECT_EQ(titulo(0).TipoOcorrencia, tipo);
    }
}

TEST_F(CnabTest, DatesOfTwoDigitYears) {
    // The century changes between 69 and 70: 69 is read as 2069, while 70 and 99 belong to the
    // 1900s. The first two rows alone would not show where the border lies.
    const std::pair<const char*, rtl::TDateTime> datas[] = {
        {"150199", rtl::EncodeDate(1999, 1, 15)},
        {"150169", rtl::EncodeDate(2069, 1, 15)},
        {"010170", rtl::EncodeDate(1970, 1, 1)},
    };
    for (const auto& [texto, data] : datas) {
        // A return without details is still read. The record numbers 1 to 3 run on without a gap,
        // so the date in the header is the one thing that varies.
        ASSERT_TRUE(lerRetorno(arquivo(
            {registro(
                 400,
                 {{1, "02RETORNO01COBRANCA"}, {77, "341"}, {95, texto}, {109, "00001"}, {395, "000001"}}),
             registro(400, {{1, "9"}, {395, "000002"}}), registro(400, {{1, "9"}, {395, "000003"}})})));
        EXPECT_EQ(cobranca_.DataArquivo, data) << texto;
    }
}

// A file that does not read whole gives no titles, and says where it broke.
TEST_F(CnabTest, FaultyReturnsAreRefusedWhole) {
    std::string dados = ler(NOTAS_DATA_DIR "/retorno-104-400.ret");
    const std::string bom = dados;
    // The value of the third detail (line 4) made non-numeric.
    dados.replace(3 * 402 + 152, 1, "X");
    // A line takes 400 characters and CR LF, so 3 * 402 skips three lines and offset 152 is
    // position 153 of the fourth. The message counts lines and positions from 1.
    EXPECT_EQ(mensagem([&] { lerRetorno(dados); }),
              "Linha 4, posições 153 a 165: \"X000000123757\" não é um número");
    // The two details before the faulty one were in order, yet they are not kept either.
    EXPECT_EQ(cobranca_.Titulos()->Count(), 0);
    dados = bom;
    // The 31st of February: six digits that pass as a number but not as a date.
    dados.replace(2 * 402 + 293, 6, "310226");
    EXPECT_EQ(mensagem([&] { lerRetorno(dados); }), "Linha 3, posições 294 a 299: \"310226\" não é uma data");
    EXPECT_EQ(cobranca_.Titulos()->Count(), 0);
    dados = bom;
    // Takes one character out of the second line, which leaves it at 399.
    dados.erase(402 + 10, 1);
    EXPECT_EQ(mensagem([&] { lerRetorno(dados); }),
              "A linha 2 do retorno tem 399 posições; o registro tem 400");
    dados = bom;
    dados.replace(76, 3, "237");
    rtl::TStringList outro;
    outro.SetText(dados);
    // The readers are called directly, because the component picks one by the bank code in the
    // header and would not hand this file to either of them.
    EXPECT_EQ(mensagem([&] { cnab::LerRetorno104(cobranca_, outro); }),
              "Este não é um retorno de cobrança do banco 104 - Caixa Econ. Federal");
    EXPECT_EQ(
        mensagem([&] { cnab::LerRetornoItau("653", "Banco Indusval S. A. - Voiter", cobranca_, outro); }),
        "Este não é um retorno de cobrança do banco 653 - Banco Indusval S. A. - Voiter");
    std::string d240 = ler(NOTAS_DATA_DIR "/retorno-104-240.ret");
    const std::string b240 = d240;
    d240.replace(7, 1, "1");
    EXPECT_EQ(mensagem([&] { lerRetorno(d240); }),
              "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    d240 = b240;
    // A line here takes 242 bytes with its CR LF, so this is position 9 of the batch header, where
    // a return has T01.
    d240.replace(242 + 8, 3, "R01");
    EXPECT_EQ(mensagem([&] { lerRetorno(d240); }), "Este não é um lote de retorno de cobrança");
    d240 = b240;
    // The changed bank code sends the file to the reader of bank 341, which knows records of 400
    // characters only. The complaint is therefore about the length of the first line.
    d240.replace(0, 3, "341");
    EXPECT_EQ(mensagem([&] { lerRetorno(d240); }),
              "A linha 1 do retorno tem 240 posições; o registro tem 400");
    EXPECT_EQ(cobranca_.Titulos()->Count(), 0);
    // A UTF-8 file with its byte-order mark reads as the ANSI one does.
    std::string utf8 = "\xEF\xBB\xBF";
    // Bytes below 0x80 are the same in both encodings. The others are converted one at a time, so
    // the two files hold the same text.
    for (unsigned char c : bom)
        utf8 += c < 0x80 ? std::string(1, static_cast<char>(c))
                         : cnab::DeLatin1(std::string(1, static_cast<char>(c)));
    ASSERT_TRUE(lerRetorno(utf8));
    EXPECT_EQ(rtl::TrimRight(titulo(0).Sacado->Nome), "JOSÉ DA SILVA EXEMPLO");
}

// The records of a file of CR LF lines.
std::vector<std::string> registros(const std::string& dados) {
    // Cuts without checking, unlike linhas(). Each record is expected to close with CR LF, and
    // arquivo() puts the line ends back afterwards.
    std::vector<std::string> r;
    for (size_t i = 0; i < dados.size();) {
        const size_t f = dados.find("\r\n", i);
        r.push_back(dados.substr(i, f - i));
        i = f + 2;
    }
    return r;
}

// A return that did not arrive whole (its trailer cut off, a record lost, a count that does not match) is
// refused, naming the record or the count, and gives no titles.
TEST_F(CnabTest, ReturnsThatDoNotArriveWholeAreRefused) {
    struct TCaso {
        const char* arquivo;
        // Damages the good file in place, as a list of lines, before it is joined again and read.
        std::function<void(std::vector<std::string>&)> estraga;
        std::string mensagem;
    };
    // Returns a step that removes one line, counted from 1 as in the messages. The number is
    // captured by value because the step runs long after this call has ended.
    auto tira = [](int linha) {
        return [linha](std::vector<std::string>& l) { l.erase(l.begin() + (linha - 1)); };
    };
    // Returns a step that writes over part of a line, with line and position counted from 1. The
    // length stays the same, so it is the content that gets refused and not the size of the
    // record.
    auto poe = [](int linha, int p, std::string texto) {
        return [=](std::vector<std::string>& l) {
            l[linha - 1].replace(static_cast<size_t>(p - 1), texto.size(), texto);
        };
    };
    const TCaso casos[] = {
        {"retorno-104-400.ret", tira(5),
         "O retorno termina sem o registro trailer: a linha 4 não é um trailer"},
        {"retorno-341-400.ret", tira(5),
         "O retorno termina sem o registro trailer: a linha 4 não é um trailer"},
        {"retorno-104-400.ret", tira(3),
         "A linha 3 do retorno traz o registro número 4; esperava-se o registro 3"},
        {"retorno-341-400.ret", tira(2),
         "A linha 2 do retorno traz o registro número 3; esperava-se o registro 2"},
        {"retorno-104-400.ret", poe(5, 395, "000009"),
         "O trailer do retorno conta 9 registros; o arquivo tem 5"},
        {"retorno-341-400.ret", poe(5, 395, "000004"),
         "O trailer do retorno conta 4 registros; o arquivo tem 5"},
        {"retorno-104-240.ret", tira(11),
         "O retorno termina sem o trailer de arquivo: a linha 10 não é um trailer"},
        {"retorno-104-240.ret", [](std::vector<std::string>& l) { l.resize(9); },
         "O retorno termina sem o trailer de arquivo: a linha 9 não é um trailer"},
        {"retorno-104-240.ret", tira(10), "O retorno não tem o trailer de lote: a linha 9 não é um trailer"},
        {"retorno-104-240.ret", tira(4),
         "A linha 4 do retorno traz o registro número 3 do lote; esperava-se o registro 2"},
        {"retorno-104-240.ret", poe(10, 18, "000008"), "O trailer de lote conta 8 registros; o lote tem 9"},
        {"retorno-104-240.ret", poe(11, 18, "000002"), "O trailer de arquivo conta 2 lotes; o retorno tem 1"},
        {"retorno-104-240.ret", poe(11, 24, "000012"),
         "O trailer de arquivo conta 12 registros; o arquivo tem 11"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The file is read afresh for each case, so the damage of one case does not carry over
        // into the next.
        std::vector<std::string> l = registros(ler(fs::path(NOTAS_DATA_DIR) / c.arquivo));
        c.estraga(l);
        EXPECT_EQ(mensagem([&] { lerRetorno(arquivo(l)); }), c.mensagem);
        EXPECT_EQ(cobranca_.Titulos()->Count(), 0);
    }
}

// A return far larger than any bank sends is refused by its size before it is loaded.
TEST_F(CnabTest, AReturnTooLargeIsRefusedByItsSize) {
    {
        std::ofstream f(cobranca_.NomeArquivo, std::ios::binary);
        // The inner block closes the stream, so the content is on disk before the file is
        // stretched. It starts as a valid return, which leaves the size as the reason for the
        // refusal.
        f << ler(NOTAS_DATA_DIR "/retorno-104-400.ret");
    }
    // 120 MiB is 125829120 bytes, well above the limit of 67108864, which is 64 MiB.
    fs::resize_file(cobranca_.NomeArquivo, 120u * 1024 * 1024); // sparse: no disk taken
    EXPECT_EQ(mensagem([&] { cobranca_.LerRetorno(); }),
              "O arquivo " + cobranca_.NomeArquivo +
                  " passa de 67108864 bytes, o tamanho máximo de um retorno de cobrança");
    EXPECT_EQ(cobranca_.Titulos()->Count(), 0);
}

// The fields a bank echoes come back as they were sent: a CNAB400 remittance of bank 104 answered line by
// line with "registration confirmed".
TEST_F(CnabTest, RoundTripOfTheFieldsAReturnCarries) {
    adicionar("104", 3);
    variar(titulo(2));
    titulo(0).SeuNumero = "A1";
    // The accents test the way through the file: they have to be turned into plain capitals
    // without moving the fields that follow.
    titulo(1).Cedente->Nome = "Ação Ômega Ltda";
    ASSERT_TRUE(cobranca_.GerarRemessa());
    const auto remessa = linhas();
    std::vector<std::string> retorno;
    // "01REMESSA" and "02RETORNO" are both nine characters long, so the rest of the header keeps
    // its positions.
    retorno.push_back("02RETORNO" + remessa[0].substr(9));
    // Leaves out the header and the trailer, which are handled before and after the loop.
    for (size_t i = 1; i + 1 < remessa.size(); ++i) {
        // Echoes positions 1 to 73, the wallet and the record number as sent, and puts in 001, the
        // code for a confirmed registration.
        std::string l = registro(400, {{1, remessa[i].substr(0, 73)},
                                       {80, "001"},
                                       {107, em(remessa[i], 107, 2)},
                                       {395, em(remessa[i], 395, 6)}});
        for (int p : {153, 176, 215, 228, 241, 267, 280})
            l.replace(static_cast<size_t>(p - 1), 13, std::string(13, '0'));
        // The amount moves from position 127 in the remittance to 153 in the return. The zeros
        // laid down just before have to come first, or they would wipe it out.
        l.replace(152, 13, em(remessa[i], 127, 13));
        l.replace(293, 6, "000000");
        // The payer's name moves from position 235 to 325, in the same width of 30.
        l.replace(324, 30, em(remessa[i], 235, 30));
        retorno.push_back(l);
    }
    // The trailer can be sent back unchanged because the answer has as many records as the
    // remittance.
    retorno.push_back(remessa.back());
    // A second component reads the answer, since reading with cobranca_ would replace the very
    // titles the result is compared with.
    TgbCobranca lida(nullptr);
    lida.NomeArquivo = (pasta_ / "retorno.ret").string();
    gravar(lida.NomeArquivo, arquivo(retorno));
    ASSERT_TRUE(lida.LerRetorno());
    EXPECT_EQ(lida.NumeroArquivo, cobranca_.NumeroArquivo);
    EXPECT_EQ(lida.DataArquivo, rtl::EncodeDate(2026, 12, 16));
    ASSERT_EQ(lida.Titulos()->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TgbTitulo& a = titulo(i);
        const TgbTitulo& b = *lida.Titulos()->GetItem(i);
        SCOPED_TRACE(i);
        // The file holds capitals padded with blanks, so the original is raised to capitals and
        // the copy is trimmed before they are compared.
        EXPECT_EQ(rtl::Trim(b.SeuNumero), rtl::AnsiUpperCase(a.SeuNumero));
        // Compared as numbers, because the field width adds leading zeros: 0010000001 and 10000001
        // are the same title.
        EXPECT_EQ(rtl::StrToInt(b.NossoNumero), rtl::StrToInt(a.NossoNumero));
        EXPECT_EQ(b.ValorDocumento, a.ValorDocumento);
        EXPECT_EQ(b.Carteira, a.Carteira);
        EXPECT_EQ(b.Cedente->NumeroCPFCGC, a.Cedente->NumeroCPFCGC);
        EXPECT_EQ(b.Cedente->TipoInscricao, a.Cedente->TipoInscricao);
        EXPECT_EQ(rtl::StrToInt(b.Cedente->ContaBancaria->NumeroConta),
                  rtl::StrToInt(a.Cedente->ContaBancaria->NumeroConta));
        EXPECT_EQ(b.Cedente->ContaBancaria->CodigoAgencia, a.Cedente->ContaBancaria->CodigoAgencia);
        // The original goes through the same 30-character formatting, so cutting, padding and lost
        // accents are allowed for on both sides.
        EXPECT_EQ(b.Sacado->Nome, Formatar(a.Sacado->Nome, 30, true, ' '));
        EXPECT_EQ(b.TipoOcorrencia, toRetornoRegistroConfirmado);
    }
    EXPECT_EQ(lida.Titulos()->GetItem(0)->Cedente->Nome, "COMERCIO DE GRAOS EXEMPLO LTDA");
}

// --- report ----------------------------------------------------------------------------------------

TEST_F(CnabTest, ReportOfTitles) {
    // The report prints the name, so a fixed one without the process number keeps the expected
    // text stable. The report is built from the titles in memory and needs no such file.
    cobranca_.NomeArquivo = "remessa.txt";
    adicionar("104", 2);
    variar(titulo(1));
    // A discount without a date, to set against the dated one of the second title. The first
    // prints as a plain amount and the second with its last day and an amount per day.
    titulo(0).ValorDesconto = 5;
    titulo(0).TipoOcorrencia = toRetornoLiquidadoParcialmente;
    titulo(0).DataCredito = rtl::EncodeDate(2026, 1, 16);
    titulo(0).ValorDespesaCobranca = 2.5;
    titulo(1).Cedente->ContaBancaria->ImprimirDigitoBoleto = 1;
    titulo(1).Sacado->TipoInscricao = tiOutro;
    // The missing street and the unknown kind of registration make the report deal with a payer
    // whose details are incomplete.
    titulo(1).Sacado->Endereco->Rua.clear();
    auto r = cobranca_.Relatorio();
    compararRelatorio(*r, "relatorio-titulos.txt");
    const std::string texto = r->Text();
    EXPECT_NE(texto.find("Tipo ocorrência  : Outra ocorrência não identificada\n"), std::string::npos);
    EXPECT_NE(texto.find("Valor desconto   : 5,00"), std::string::npos);
    EXPECT_NE(texto.find("Desconto até     : 10/01/2026\nVr. desconto/dia : 10,00"), std::string::npos);
    EXPECT_NE(texto.find("Valor do crédito : 1.228,56"), std::string::npos);
    // The label follows the kind of registration, CNPJ for a company and CPF for a person, and so
    // do the dots and dashes put into the number.
    EXPECT_NE(texto.find(" Nome / CNPJ     : Comércio de Grãos Exemplo Ltda / 11.222.333/0001-81"),
              std::string::npos);
    EXPECT_NE(texto.find(" Nome / CPF      : José da Silva Exemplo / 123.456.789-09"), std::string::npos);
    EXPECT_NE(texto.find(" Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 1234 / 0012345-6"),
              std::string::npos);
    EXPECT_NE(texto.find(" Código cedente  : 1234567-8"), std::string::npos);

    const report::TPreparedReport paginas = cnab::PaginasRelatorio(*r);
    // ASSERT and not EXPECT, because the next line takes the first page and must not run without
    // one.
    ASSERT_GE(paginas.Pages.size(), 1u);
    EXPECT_EQ(paginas.Pages[0].Items.front().Text, std::string(80, '='));

    // The report looks up the name of the bank, so a code without a registered class stops it with
    // a message instead of leaving the name blank.
    titulo(0).Cedente->ContaBancaria->Banco->SetCodigo("555");
    EXPECT_EQ(mensagem([&] { cobranca_.Relatorio(); }), "O banco 555 não está disponível");
}

} // namespace
