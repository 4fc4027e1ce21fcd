inherited F_Titulo_Pagar_Detalhe_Anexos: TF_Titulo_Pagar_Detalhe_Anexos
  Width = 560
  Height = 240
  Caption = 'Título Pagar Detalhe Anexos'
  object Label1: TLabel
    Left = 8
    Top = 52
    Caption = 'Arquivo'
  end
  object edtArquivo: TDBEdit
    Left = 80
    Top = 48
    Width = 430
    Height = 21
    DataField = 'NOME_ARQUIVO'
    ReadOnly = True
    Color = clMenu
    Font.Color = clNavy
    Font.Style = [fsBold]
    TabOrder = 0
  end
  object B_Anexo: TSpeedButton
    Left = 514
    Top = 48
    Width = 23
    Height = 22
    Hint = 'Anexar arquivo'
    ShowHint = True
  end
  object Label2: TLabel
    Left = 8
    Top = 80
    Caption = 'Descrição'
  end
  object edtDescricao: TDBMemo
    Left = 80
    Top = 76
    Width = 456
    Height = 100
    DataField = 'DESCRICAO'
    MaxLength = 250
    TabOrder = 1
  end
  object OpenDialog1: TOpenDialog
  end
end
