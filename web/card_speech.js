// What a screen reader says for a card: its problem in plain digits, "１２÷３"
// as "12 わる 3", and whether it can be taken.

export function spokenProblem(caption) {
  let spoken = '';
  for (const c of caption) {
    const code = c.codePointAt(0);
    if (code >= 0xff10 && code <= 0xff19) spoken += String.fromCharCode(0x30 + code - 0xff10);
    else if (c === '÷') spoken += ' わる ';
    else if (c !== '\u3000') spoken += c;
  }
  return spoken;
}

const statusTexts = {
  takeable: 'えらべます',
  chosen: 'えらんでいます',
  flying: 'えらんでいます',
  gone: '',
  covered: 'うえにカードがあるので、えらべません',
  blockedOnBothSides: 'りょうがわにカードがあるので、えらべません',
};

export function spokenStatus(status) {
  return statusTexts[status];
}
