#include "host/Options.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "host/Script.h"
#include "platform/rtl/SysUtils.h"

namespace host {

namespace {

// Digits only: "1e3", "2x", "0x10", "+1" and " 1" are refused, not read as a number's beginning.
int Number(const std::string& option, const std::string& value, int min, int max) {
    int n = 0;
    const char* end = value.data() + value.size();
    const auto [stop, ec] = std::from_chars(value.data(), end, n);
    if (value.empty() || ec != std::errc() || stop != end || n < min || n > max)
        throw std::invalid_argument(option + " espera um número de " + std::to_string(min) + " a " +
                                    std::to_string(max) + ", recebeu \"" + value + "\"");
    return n;
}

} // namespace

std::string Usage() {
    return "uso: notas-host [opções]\n"
           "  --database ARQUIVO   banco do hospedeiro (padrão: banco de demonstração)\n"
           "  --demo               preenche um banco novo com dados de demonstração\n"
           "  --module ARQUIVO     biblioteca do módulo (padrão: ao lado do executável)\n"
           "  --modal | --modeless como abrir a janela (padrão: --modal)\n"
           "  --language N         1 português, 2 espanhol, 3 inglês\n"
           "  --company N          empresa da sessão (DEFAULT COMPANY)\n"
           "  --user NOME          usuário do banco da sessão\n"
           "  --dump               escreve as janelas exibidas como texto\n"
           "  --screenshot ARQUIVO salva a janela como PNG\n"
           "  --screenshot-each PASTA  salva cada janela exibida como PNG na pasta\n"
           "  --set NOME=VALOR     preenche o controle NOME da janela em curso (repetível)\n"
           "  --click NOME         clica o controle, item de menu ou aba NOME da janela em curso "
           "(repetível)\n"
           "  --locate CONJUNTO:COLUNA=VALOR  torna corrente a linha do conjunto de dados em que a coluna\n"
           "                       tem o valor, como escolhê-la na sua grade (repetível)\n"
           "  --answer RESPOSTA    responde a próxima mensagem: ok, cancel, yes, no, ... (repetível)\n"
           "  --file CAMINHO       responde o próximo diálogo de arquivo ou pasta (repetível)\n"
           "  (--set, --click, --locate, --answer e --file seguem a ordem dada e valem com --dump ou\n"
           "  --screenshot)\n"
           "  --form CLASSE        abre a janela CLASSE do módulo no lugar da janela principal\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw std::invalid_argument(a + " espera um valor");
            return args[++i];
        };
        if (a == "--database")
            o.database = value();
        else if (a == "--demo")
            o.demo = true;
        else if (a == "--module")
            o.module = value();
        else if (a == "--modal")
            o.modal = true;
        else if (a == "--modeless")
            o.modal = false;
        else if (a == "--language")
            o.language = Number(a, value(), 1, 3);
        else if (a == "--company")
            o.company = Number(a, value(), 0, 9999);
        else if (a == "--user")
            o.user = value();
        else if (a == "--dump")
            o.dump = true;
        else if (a == "--screenshot")
            o.screenshot = value();
        else if (a == "--screenshot-each")
            o.screenshotEach = value();
        else if (a == "--set" || a == "--click" || a == "--locate" || a == "--answer" || a == "--file")
            o.walk.push_back(WalkLine(a, value()));
        else if (a == "--form")
            o.form = value();
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            throw std::invalid_argument("opção desconhecida: " + a);
    }
    if (o.user.empty())
        throw std::invalid_argument("--user espera um nome");
    if (!o.walk.empty() && o.screenshot.empty() && o.screenshotEach.empty() && !o.dump)
        throw std::invalid_argument(
            "--set, --click, --locate, --answer e --file só valem com --dump ou --screenshot");
    return o;
}

std::vector<SessionRow> SessionRows(const Options& o, const std::string& databasePath) {
    std::vector<SessionRow> rows = {{"*BDE*LANGUAGE", 1, std::to_string(o.language)},
                                    {"*BDE*DEFAULT COMPANY", 2, std::to_string(o.company)},
                                    {"*BDE*USER NAME", 3, rtl::UpperCase(o.user)},
                                    {"*BDE*SERVER NAME", 4, databasePath}};
    // The window choice travels like the language: a session row the module reads at DBSync.
    if (!o.form.empty())
        rows.push_back({"*BDE*FORM", 5, o.form});
    return rows;
}

std::string DefaultDemoPath() {
    std::string base = rtl::GetEnvironmentVariable("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = rtl::GetEnvironmentVariable("HOME");
        base = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return base + "/notas/demo.db";
}

} // namespace host
