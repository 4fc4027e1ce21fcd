inherited F_eDocSetaChaveNFSe: TF_eDocSetaChaveNFSe
  Width = 440
  Height = 230
  Caption = 'Informe Chave NFSe'
  Position = poScreenCenter
  object lblNFSe: TLabel
    Left = 12
    Top = 48
    Caption = 'NFSe'
  end
  object edNFSe: TEdit
    Left = 12
    Top = 64
    Width = 120
    Height = 21
    Enabled = False
    TabOrder = 0
  end
  object lblChave: TLabel
    Left = 144
    Top = 48
    Caption = 'Informe Chave Consultada na Prefeitura'
  end
  object edChave: TEdit
    Left = 144
    Top = 64
    Width = 160
    Height = 21
    CharCase = ecUpperCase
    TabOrder = 1
  end
  object lblAviso: TLabel
    Left = 12
    Top = 96
    Width = 412
    Height = 80
    WordWrap = True
    Font.Color = clRed
    Caption = 'É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por exemplo: ABCD-XYZW'
  end
end
