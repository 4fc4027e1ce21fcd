inherited F_eDoc_Nativo: TF_eDoc_Nativo
  inherited PageControl1: TPageControl
    inherited TabSheetRomaneio: TTabSheet
      inherited grdRomaneio: TcxGrid
        inherited grdRomaneioView: TcxGridDBTableView
          inherited grdRomaneioViewQUANTIDADE_BOLETOS_PENDENTES: TcxGridDBColumn
            Visible = True
          end
        end
      end
    end
  end
  inherited Panel1: TPanel
    object btnGerarBoleto: TButton
      Left = 12
      Top = 172
      Width = 75
      Height = 25
      Caption = 'Gerar Boleto'
      Hint = 'Gerar Boletos Pendentes'
      ShowHint = True
    end
    inherited pnlGerenciador: TPanel
      inherited GroupBoxEdoc: TGroupBox
        object LabelImpressoras: TLabel
          Left = 8
          Top = 150
          Caption = 'Impressoras'
        end
        object cmbImpressoras: TComboBox
          Left = 8
          Top = 170
          Width = 310
          Height = 21
          Style = csDropDownList
        end
      end
    end
  end
end
