object F_eDocValidaNumeroNota: TF_eDocValidaNumeroNota
  Width = 320
  Height = 130
  Caption = 'Número da Nota'
  Position = poScreenCenter
  BorderStyle = bsDialog
  object lblNumero: TLabel
    Left = 12
    Top = 14
    Width = 290
    Height = 17
    Caption = 'Informe o número da primeira Nota a imprimir:'
  end
  object edNumero: TEdit
    Left = 12
    Top = 36
    Width = 120
    Height = 21
  end
  object btnOk: TButton
    Left = 140
    Top = 64
    Width = 80
    Height = 25
    Caption = '&OK'
  end
  object btnCancela: TButton
    Left = 226
    Top = 64
    Width = 80
    Height = 25
    Caption = '&Cancela'
  end
end
