// The npm side of the slip benchmark, driven by the C++ bench over stdin/stdout, one request a line:
//   "list"                     -> one line per candidate: "<line> <name>@<version> <function>"
//   "outputs <index>"          -> the candidate's outputs for every slip, joined by "|"
//   "time <index> <reps>"      -> runs the candidate over every slip reps times; "<ns> <sink>"
// The time is taken inside node around the loop only, so the pipe costs neither side.
'use strict';
const fs = require('fs');
const path = require('path');
const readline = require('readline');

const slips = fs
  .readFileSync(process.argv[2], 'utf8')
  .split('\n')
  .filter((l) => l.trim() && !l.startsWith('#'))
  .map((l) => {
    const [banco, vencimento, valor, campoLivre, codigo, linha] = l.trim().split(/\s+/);
    return { banco, vencimento, valor, campoLivre, codigo, linha };
  });

const version = (name) => require(path.join(__dirname, 'node_modules', name, 'package.json')).version;
const brUtils = require('@brazilian-utils/brazilian-utils');
const boletoUtils = require('@mrmgomes/boleto-utils');
const validator = require('boleto-brasileiro-validator');

// Each candidate takes the input the package's own call takes, and answers what ours answers.
const candidates = [
  ['slips_check_digits', '@brazilian-utils/brazilian-utils', 'isValidBoleto', (s) => brUtils.isValidBoleto(s.linha) ? '1' : '0'],
  ['slips_check_digits', 'boleto-brasileiro-validator', 'boletoBancarioLinhaDigitavel',
    (s) => validator.boletoBancarioLinhaDigitavel(s.linha, true) ? '1' : '0'],
  ['slips_check_digits', '@mrmgomes/boleto-utils', 'validarCodigoComDV',
    (s) => boletoUtils.validarCodigoComDV(s.linha, 'LINHA_DIGITAVEL') ? '1' : '0'],
  ['slips_bar_code', '@mrmgomes/boleto-utils', 'geraCodBarras', (s) => boletoUtils.geraCodBarras(s.linha)],
  ['slips_bar_code', '@mrmgomes/boleto-utils', 'linhaDigitavel2CodBarras',
    (s) => boletoUtils.linhaDigitavel2CodBarras(s.linha)],
  ['slips_typed_line', '@mrmgomes/boleto-utils', 'codBarras2LinhaDigitavel',
    (s) => boletoUtils.codBarras2LinhaDigitavel(s.codigo, true)],
];

const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (request) => {
  const [cmd, a, b] = request.trim().split(/\s+/);
  if (cmd === 'list') {
    for (const [line, name, fn] of candidates) console.log(`${line} ${name}@${version(name)} ${fn}`);
    console.log('end');
  } else if (cmd === 'outputs') {
    const run = candidates[Number(a)][3];
    console.log(slips.map((s) => String(run(s))).join('|'));
  } else if (cmd === 'time') {
    const run = candidates[Number(a)][3];
    const reps = Number(b);
    let sink = 0;
    const t0 = process.hrtime.bigint();
    for (let r = 0; r < reps; ++r) for (const s of slips) sink += String(run(s)).length;
    const ns = process.hrtime.bigint() - t0;
    console.log(`${ns} ${sink}`);
  } else if (cmd === 'quit') {
    rl.close();
  }
});
