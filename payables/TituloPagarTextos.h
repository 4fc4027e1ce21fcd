#pragma once
// The title form's text cleaning, as plain functions: the title number typed into the header and the
// names of attachment files.
#include <string>

// The title number as stored: "$", "@", "^", "`", "~", "ª", "´" and "º" become ".", accented vowels lose
// their accent; every other character (also "Ç", "ç", "Ñ", "ñ") stays.
std::string LimpaNumeroTitulo(const std::string& texto);

// A file name: blanks, double quotes and % * , . / : < > ? \ | become "_"; everything else stays.
void Troca_Caracteres_Invalidos(const std::string& texto, std::string& saida);
